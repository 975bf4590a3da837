/*
 * Finds the four corners of a calibration target in a private copy of a bitmap. setInput has to
 * come first; searchTarget then cuts the frame out upright, trims its border, searches the corners
 * in crop pixels according to the calibration mode, and turns them back into bitmap pixels. A
 * search that fails gives an empty polygon rather than a partial one. The inch getters work on the
 * measuring polygon, which setInput empties. The advanced target's size class is one value shared
 * by all instances and outlives each of them.
 */
#include "Calibration/qvAutoFrameIT8.h"
#include "Calibration/qvAutoFrameIT8Pixels.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvSampleCast.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvGridT.h"
#include "Render/qvRenderFlatFilter.h"
#include "Render/qvRenderMinMax.h"
#include "Render/qvRotateBitmap.h"

#include <algorithm>
#include <cmath>

namespace {
// 3 = not set, read as 0 (big reflective target) by every reader.
int gAdvancedTargetSizeClass = 3;

// Inset on each side by the truncated fractions; (0, 0, 0, 0) when that turns it inside out.
CqvRectT<int> insetByFraction(const CqvRectT<int>& r, double fraction)
{
    // Truncation means small rectangles are not inset at all: with 0.005 a width of 1000 loses 5
    // pixels on each side, a width below 200 loses none.
    const int ix = int(r.width() * fraction), iy = int(r.height() * fraction);
    CqvRectT<int> out(r.left + ix, r.top + iy, r.right - ix, r.bottom - iy);
    if (out.left > out.right || out.top > out.bottom) return CqvRectT<int>(0, 0, 0, 0);
    return out;
}

bool isFinite(const CqvPointD& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool isFinite(const CqvRotatedRectD& r)
{
    const CqvRectD rect = r.rect();
    return std::isfinite(rect.left) && std::isfinite(rect.top) && std::isfinite(rect.right)
        && std::isfinite(rect.bottom) && std::isfinite(r.angle());
}

// Right and bottom are exclusive edges, so they may equal the bitmap's width and height.
bool liesInside(const CqvRectT<int>& r, int width, int height)
{
    return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

// A line of the border trim: mid-dark and even, all its values strictly between 0.1 and 0.5.
bool isBorderLine(const CqvBitmapBase* bitmap, const CqvRectT<int>& line)
{
    // An empty rectangle would stand for the whole bitmap in the min/max measurement.
    if (!line.hasArea()) return false;
    const std::pair<double, double> mm = CqvRenderMinMax::getMinMax(bitmap, line, nullptr);
    return mm.first > 0.1 && mm.second < 0.5;
}

// The start values are the wrong way round on purpose of comparison: a region that could not be
// measured keeps min 1 and max 0, so it offers no contrast to chooseEnds, either as the light or
// as the dark end.
struct SqvRegionExtremes
{
    double min = 1.0, max = 0.0;
    CqvPointD minPos, maxPos;
};
} // namespace

CqvAutoFrameIT8::CqvAutoFrameIT8() = default;
CqvAutoFrameIT8::~CqvAutoFrameIT8() = default;

// The bitmap is cloned, so later changes to the caller's bitmap do not reach the search. The frame
// is in bitmap pixels and is grown only within the bitmap; a frame with a non-finite value is
// stored ungrown and makes searchTarget return nothing. Results of an earlier input are dropped.
void CqvAutoFrameIT8::setInput(const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap,
    const CqvRotatedRectD& frame, const CqvPolygonD& polygon, const CqvSizeD& resolution, bool transparency,
    bool autoSearch)
{
    mBitmap.reset();
    mOrigin = origin;
    if (bitmap) mBitmap.reset(bitmap->clone());
    mFrame = frame;
    if (mBitmap && isFinite(mFrame))
        mFrame.growWithin(0.05, CqvRectD(0.0, 0.0, mBitmap->getWidth(), mBitmap->getHeight()));
    mPolygon = polygon;
    mResolution = resolution;
    mTransparency = transparency;
    mAutoSearch = autoSearch;
    mBarCodePolygon.clear();
    mMeasuringPolygon.clear();
}

// Without automatic search the given polygon is returned untouched. Otherwise margin matters for
// mode 1 only, and a mode other than 1, 2 or 3 leaves the corners, and so the result, empty.
CqvPolygonD CqvAutoFrameIT8::searchTarget(double margin)
{
    if (!mAutoSearch) return mPolygon;
    if (!mBitmap || !isFinite(mFrame)) return CqvPolygonD();
    CqvRectD placement;
    double angle = 0.0;
    std::unique_ptr<CqvBitmapBase> crop(createDerotatedBitmap(mBitmap.get(), mFrame, &placement, &angle));
    if (!crop || crop->getWidth() < 2 || crop->getHeight() < 2) return CqvPolygonD();
    const int w = crop->getWidth(), h = crop->getHeight();
    const CqvRectT<int> a = insetByFraction(CqvRectT<int>(0, 0, w, h), 0.005);
    const CqvRectT<int> b = trimBorderLines(a, crop.get());
    // trimBorderLines leaves the border line it found inside the rectangle, so a second inset
    // moves the edges further in.
    const CqvRectT<int> c = insetByFraction(b, 0.005);
    const int type = CqvFilterOptions::instance().getIT8CalibrationMode();
    const CqvRectT<int> chart = type == 3 ? a : c;

    CqvPolygonD corners;
    if (type == 1) {
        corners = searchStandardTarget(c, crop.get(), margin);
    } else if (type == 2 || type == 3) {
        // The shares of the crop's height and width lost to insets and trimming; the larger one is
        // passed on. A crop 1000 high with 900 left gives e = 0.1.
        const double e = 1.0 - double(c.height()) / h, f = 1.0 - double(c.width()) / w;
        applyFFAutomatics(crop.get(), std::max(e, f));
        corners = searchAdvancedTarget(c, chart, crop.get());
    }
    // The corners are relative to the crop's top left, so the centre is expressed there too: a
    // placement from 100 to 300 has its centre at 100, not 200. The offset t is added only after
    // the rotation.
    const CqvPointD t(placement.left, placement.top);
    const CqvPointD centre((placement.left + placement.right) * 0.5 - t.x, (placement.top + placement.bottom) * 0.5 - t.y);
    corners.rotate(angle, centre);
    CqvPolygonD result;
    for (const CqvPointD& p : corners.points()) {
        const CqvPointD q(p.x + t.x, p.y + t.y);
        if (!isFinite(q)) return CqvPolygonD();
        result.append(q);
    }
    return result;
}

CqvPolygonD CqvAutoFrameIT8::getPolygonInches() const
{
    CqvPolygonD inches;
    // Written as a negated comparison so that a NaN resolution is refused like zero or a negative
    // one. Pixel 600 at resolution 300 with origin 1 gives 3.
    if (!(mResolution.width > 0.0) || !(mResolution.height > 0.0)) return inches;
    for (const CqvPointD& p : mMeasuringPolygon.points())
        inches.append(CqvPointD(p.x / mResolution.width + mOrigin.x, p.y / mResolution.height + mOrigin.y));
    return inches;
}

CqvRotatedRectD CqvAutoFrameIT8::getFrameInches() const
{
    return mMeasuringPolygon.toRotatedRectInches(mResolution, mOrigin);
}

void CqvAutoFrameIT8::setAdvancedTargetSizeClass(const CqvSizeD& frameSize)
{
    // In other modes the class keeps its last value. The limits belong to the smaller class: an
    // area of exactly 32 gives class 1, exactly 12 gives class 2.
    if (CqvFilterOptions::instance().getIT8CalibrationMode() != 2) return;
    const double area = frameSize.width * frameSize.height;
    if (area > 32.0) {
        gAdvancedTargetSizeClass = 0;
        qvDebug("Searching areas in advanced single big refelctive target");
    } else if (area > 12.0) {
        gAdvancedTargetSizeClass = 1;
        qvDebug("Searching areas in advanced single middle transmissive target");
    } else {
        gAdvancedTargetSizeClass = 2;
        qvDebug("Searching areas in advanced single small transmissive target");
    }
}

int CqvAutoFrameIT8::getAdvancedTargetSizeClass()
{
    return gAdvancedTargetSizeClass;
}

void CqvAutoFrameIT8::resetAdvancedTargetSizeClass()
{
    gAdvancedTargetSizeClass = 3;
}

// Scans from each side inwards through the outer quarter and stops at the first border line, which
// becomes the new edge. A side without such a line stays where it was. Each line covers only the
// middle half of the other direction: in a rectangle from 0 to 400 that is 100 to 300, so whatever
// lies in the corners does not count.
CqvRectT<int> CqvAutoFrameIT8::trimBorderLines(const CqvRectT<int>& rect, const CqvBitmapBase* bitmap)
{
    CqvRectT<int> out = rect;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const int qw = int(rect.width() * 0.25), qh = int(rect.height() * 0.25);
    int il = l + qw, ir = r - qw, it = t + qh, ib = b - qh;
    if (il > ir || it > ib) il = ir = it = ib = 0;
    for (int x = l; x < il; ++x)
        if (isBorderLine(bitmap, CqvRectT<int>(x, it, x + 1, ib))) {
            out.left = x;
            break;
        }
    for (int x = r; x > ir; --x)
        if (isBorderLine(bitmap, CqvRectT<int>(x - 1, it, x, ib))) {
            out.right = x;
            break;
        }
    for (int y = t; y < it; ++y)
        if (isBorderLine(bitmap, CqvRectT<int>(il, y, ir, y + 1))) {
            out.top = y;
            break;
        }
    for (int y = b; y > ib; --y)
        if (isBorderLine(bitmap, CqvRectT<int>(il, y - 1, ir, y))) {
            out.bottom = y;
            break;
        }
    return out;
}

// Smooths the four corner regions with a box mean, takes from them the light and dark ends of one
// horizontal edge, and walks both points outwards to the limits of their patches. The two
// remaining corners are computed from that edge by farCorners and, with a margin, shifted
// vertically to the darkest row found near one of them.
CqvPolygonD CqvAutoFrameIT8::searchStandardTarget(
    const CqvRectT<int>& rect, const CqvBitmapBase* bitmap, double margin) const
{
    if (!bitmap || !bitmap->isLegal()) return CqvPolygonD();
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const int W = rect.width(), H = rect.height();
    // For W = 1000 and H = 600 the regions are 150 x 150, kx is 10, ky is 6 and radius is 10.
    const int dx = roundHalfAwayFromZero(0.15 * W), dy = roundHalfAwayFromZero(0.25 * H);
    const int kx = roundHalfAwayFromZero(0.01 * W), ky = roundHalfAwayFromZero(0.01 * H);
    const int radius = std::max(kx, ky);
    // Beyond the bitmaps' border of 23 pixels (charts over 2350 pixels wide) the box means are
    // taken from a summed-area table, the box clipped to the bitmap.
    const bool largeBox = radius > qvMaxFilterRadius;

    // The (2 kx + 1) x (2 ky + 1) box inside the filter's square matrix; the rest weighs 0.
    CqvGridT<float> box;
    if (!largeBox) box.create(unsigned(2 * radius + 1), unsigned(2 * radius + 1), 0.0f);
    // The weights add up to 1, so the filter gives a plain mean: with kx = 10 and ky = 6, 21 x 13
    // = 273 cells of 1/273 each.
    const float weight = float(1.0 / double((2 * kx + 1) * (2 * ky + 1)));
    for (int y = radius - ky; !largeBox && y <= radius + ky; ++y)
        for (int x = radius - kx; x <= radius + kx; ++x) box(unsigned(x), unsigned(y)) = weight;
    CqvRenderFlatFilter filter;
    if (!largeBox) filter.setMatrix(box, radius);

    // The order is top left, top right, bottom right, bottom left. chooseEnds and the cw test
    // depend on these indices.
    const CqvRectT<int> regions[4] = {CqvRectT<int>(l, t, l + dx, t + dy), CqvRectT<int>(r - dx, t, r, t + dy),
        CqvRectT<int>(r - dx, b - dy, r, b), CqvRectT<int>(l, b - dy, l + dx, b)};
    SqvRegionExtremes ext[4];
    for (int i = 0; i < 4; ++i) {
        const CqvRectT<int>& region = regions[i];
        // A region skipped here or below keeps its start values and the search goes on with the
        // others.
        if (!region.hasArea() || !liesInside(region, bitmap->getWidth(), bitmap->getHeight())) continue;
        if (largeBox) {
            CqvPointT<int> minPos, maxPos;
            if (!NqvIT8Pixels::boxExtremes(bitmap, region, kx, ky, &ext[i].min, &ext[i].max, &minPos, &maxPos)) continue;
            ext[i].minPos = CqvPointD(minPos.x + region.left, minPos.y + region.top);
            ext[i].maxPos = CqvPointD(maxPos.x + region.left, maxPos.y + region.top);
            continue;
        }
        std::unique_ptr<CqvBitmapBase> block(bitmap->getBlock(region, radius));
        if (!block || !block->isLegal()) continue;
        std::unique_ptr<CqvBitmapBase> filtered(block->createEmptyCopy());
        if (!filtered || !filtered->createBitmap(block->getSize(), block->getColorMode(), 0)) continue;
        if (!filter.renderBitmap({block.get()}, filtered.get())) continue;
        CqvPointT<int> minPos, maxPos;
        const std::pair<double, double> mm
            = CqvRenderMinMax::getMinMax(filtered.get(), &minPos, &maxPos, CqvRectT<int>(), nullptr);
        ext[i].min = mm.first;
        ext[i].max = mm.second;
        // The measured positions count from the region's corner; adding it gives crop pixels,
        // which the walks need.
        ext[i].minPos = CqvPointD(minPos.x + region.left, minPos.y + region.top);
        ext[i].maxPos = CqvPointD(maxPos.x + region.left, maxPos.y + region.top);
    }

    int light = 1, dark = 0;
    double mins[4], maxs[4];
    for (int i = 0; i < 4; ++i) mins[i] = ext[i].min, maxs[i] = ext[i].max;
    chooseEnds(mins, maxs, &light, &dark);
    // True when the way from the light to the dark end follows the order of the regions; it tells
    // farCorners on which side of the edge the target lies.
    const bool cw = (light == 0 && dark == 1) || (light == 2 && dark == 3);
    const double vmax = ext[light].max, vmin = ext[dark].min;
    // Each patch may differ from its extreme by a tenth of the contrast: with vmax 0.9 and vmin
    // 0.1, dark reaches up to 0.18 and light starts at 0.82.
    const double darkHi = 0.1 * vmax + 0.9 * vmin, lightLo = 0.9 * vmax + 0.1 * vmin;

    CqvPointT<int> P(int(ext[light].maxPos.x), int(ext[light].maxPos.y));
    CqvPointT<int> D(int(ext[dark].minPos.x), int(ext[dark].minPos.y));
    const bool darkIsLeft = D.x < P.x;
    // L and R are references, so every step on them moves D or P itself; the corners below are
    // built from the moved points.
    CqvPointT<int>& L = darkIsLeft ? D : P;
    CqvPointT<int>& R = darkIsLeft ? P : D;
    const double lLo = darkIsLeft ? 0.0 : lightLo, lHi = darkIsLeft ? darkHi : 1.0;
    const double rLo = darkIsLeft ? lightLo : 0.0, rHi = darkIsLeft ? 1.0 : darkHi;
    L = walk(bitmap, L, 0, lLo, lHi);
    R = walk(bitmap, R, 1, rLo, rHi);
    // Both points step 3 columns towards each other so that the vertical walks do not run along
    // the column where the horizontal ones ended. The same 3 columns are given back afterwards.
    L.x += 3;
    R.x -= 3;
    const bool atTop = L.y + R.y < H;
    L = walk(bitmap, L, atTop ? 2 : 3, lLo, lHi);
    R = walk(bitmap, R, atTop ? 2 : 3, rLo, rHi);
    if (!mTransparency) {
        // A reflective target's outer rows are shaded by the card; the dark point moves inside.
        const int inward = atTop ? 2 : -2;
        if (darkIsLeft) {
            D.x += 1;
            P.x += 1;
        } else {
            P.x -= 1;
            D.x -= 1;
        }
        D.y += inward;
    }
    L.x -= 3;
    R.x += 3;

    const CqvPointD p(P.x, P.y), d(D.x, D.y);
    const CqvPolygonD far = farCorners(p, d, cw);
    CqvPointD c2 = far[0], c1 = far[1];

    if (margin != 0.0) {
        const double len = std::hypot(c2.x - p.x, c2.y - p.y);
        // The search square is sized by the edge from p to c2: a length of 600 with margin 0.1
        // gives s = 60 and half = 30. A half of 0 skips the correction.
        const int s = roundHalfAwayFromZero(len * margin), half = s / 2;
        const int cx = int(c2.x), cy = int(c2.y);
        if (len > 0.0 && half > 0) {
            // The lean of that edge from the vertical in degrees; 0 when c2 lies straight above or
            // below p.
            const double turn = std::asin((c2.x - p.x) / len) * 180.0 / 3.1415926535;
            CqvRotatedRectD square(cx - half, cy - half, cx + half, cy + half, turn);
            square.normalize();
            const CqvRectD box = square.boundingRect();
            const CqvRectT<int> cut = CqvRectT<int>(0, 0, bitmap->getWidth(), bitmap->getHeight())
                                          .clip(CqvRectT<int>(int(box.left), int(box.top), int(box.right), int(box.bottom)));
            std::unique_ptr<CqvBitmapBase> block(cut.hasArea() ? bitmap->getBlock(cut, 0) : nullptr);
            if (block && block->isLegal() && block->getHeight() >= 2) {
                const int rows = block->getHeight(), last = block->getWidth() - 1;
                int k = 0;
                double best = 0.0;
                // Compares means of two neighbouring rows in the block's last column. The darkest
                // pair wins, and of equal ones the topmost.
                for (int i = 0; i + 1 < rows; ++i) {
                    CqvPixelT<unsigned short, 4, 65535> mean {};
                    block->getMeanPixel(CqvRectT<int>(last, i, last + 1, i + 2), mean);
                    const double v = (double(mean[0]) + double(mean[1]) + double(mean[2])) / 3.0;
                    if (i == 0 || v < best) best = v, k = i;
                }
                const int shift = k - (rows + 1) / 2;
                // Both far corners get the same shift, so the edge between them keeps its slope.
                c2.y += shift;
                c1.y += shift;
            }
        }
    }

    CqvPolygonD result(std::vector<CqvPointD> {c2, c1, d, p});
    for (const CqvPointD& q : result.points())
        if (!isFinite(q)) return CqvPolygonD();
    // The correction and the 2/3 proportion can put corners beyond the bitmap; such a result is
    // given up as a whole.
    if (!liesInside(result.getEnclosingRect(), bitmap->getWidth(), bitmap->getHeight())) return CqvPolygonD();
    return result;
}

// Compares the four ways to take a light and a dark end from one horizontal pair, 0 with 1 or 2
// with 3, and keeps the one with the largest light max minus dark min. With max[1] = 0.9 and
// min[0] = 0.1 the contrast is 0.8, and light 1, dark 0 stays unless another exceeds it; on a tie
// the earlier candidate remains.
void CqvAutoFrameIT8::chooseEnds(const double min[4], const double max[4], int* light, int* dark)
{
    int l = 1, d = 0;
    if (!(max[1] - min[0] >= max[0] - min[1])) l = 0, d = 1;
    if (max[2] - min[3] > max[l] - min[d]) l = 2, d = 3;
    if (max[3] - min[2] > max[l] - min[d]) l = 3, d = 2;
    *light = l;
    *dark = d;
}

// Turns the edge between p and d by a quarter and takes 2/3 of it as the target's other side. With
// p = (0, 0), d = (300, 0) and clockwise set, c1 is (300, 200) and c2 is (0, 200), below the edge
// as y grows downwards. The points come in the order c2, c1, d, p, and the caller reads the first
// two by index.
CqvPolygonD CqvAutoFrameIT8::farCorners(const CqvPointD& p, const CqvPointD& d, bool clockwise)
{
    const double a = (clockwise ? -1.0 : 1.0) * 3.1415926535 * 0.5;
    const auto rot = [](double x, double y, double angle) {
        return CqvPointD(x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle));
    };
    const CqvPointD r1 = rot(p.x - d.x, p.y - d.y, a), r2 = rot(d.x - p.x, d.y - p.y, -a);
    const CqvPointD c1(d.x + 2.0 / 3.0 * r1.x, d.y + 2.0 / 3.0 * r1.y);
    const CqvPointD c2(p.x + 2.0 / 3.0 * r2.x, p.y + 2.0 / 3.0 * r2.y);
    return CqvPolygonD(std::vector<CqvPointD> {c2, c1, d, p});
}
