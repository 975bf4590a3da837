/*
 * Finds the rectangles around objects in a bitmap. findRegionRectangles has an object mask built
 * on a coarser grid, reduces it to thin edge lines with maskEdgeBand and dilateMask, and lets
 * traceMaskOutlines turn these into convex hulls. The hulls are scaled to pixels and
 * minAreaRectangle fits a rectangle to each. Tracing erases the mask as it goes, so the mask is
 * used up afterwards. The grid filters stop early on abort and return partial grids, which is why
 * the abort flag has to be tested again before their result is used.
 */
#include "Scan/qvRegionOutlines.h"

#include "Scan/qvObjectMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace NqvRegionOutlines {
namespace {
using NqvQuadGeometry::truncToInt;

// The 8-neighbourhood, y downwards: up, up-right, right, down-right, down, down-left, left,
// up-left.
constexpr int kNeighbours[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// A null flag means the run cannot be aborted. Relaxed order is enough because the flag publishes
// no other data.
bool aborted(const std::atomic<bool>* abort)
{
    return abort && abort->load(std::memory_order_relaxed);
}

// An empty grid counts as width 0, so loops over it do not run and its cells are not touched.
int widthOf(const CqvGridT<int>& grid)
{
    return grid.isEmpty() ? 0 : int(grid.getWidth());
}

int heightOf(const CqvGridT<int>& grid)
{
    return grid.isEmpty() ? 0 : int(grid.getHeight());
}

// Window counts of a 0/1 grid from its summed-area table: the count of set cells in any
// rectangle in four reads, so that a window's cost does not grow with its radius. The counts
// are integers, equal to counting the window cell by cell.
class CqvWindowCounts
{
public:
    explicit CqvWindowCounts(const CqvGridT<int>& mask) : mWidth(widthOf(mask)), mHeight(heightOf(mask))
    {
        // Row 0 and column 0 stay zero, so a window touching the grid's top or left border needs
        // no special case.
        mTable.assign(size_t(mWidth + 1) * size_t(mHeight + 1), 0);
        const int* cells = mask.cells();
        for (int y = 0; y < mHeight; ++y) {
            std::uint32_t rowSum = 0;
            const int* const row = cells + size_t(y) * size_t(mWidth);
            std::uint32_t* const above = &mTable[size_t(y) * size_t(mWidth + 1)];
            std::uint32_t* const here = above + (mWidth + 1);
            for (int x = 0; x < mWidth; ++x) {
                rowSum += row[x] != 0 ? 1u : 0u;
                // Entry (x + 1, y + 1) holds the set cells of the rectangle from (0, 0) through
                // (x, y): the total of the rows above plus this row so far.
                here[x + 1] = above[x + 1] + rowSum;
            }
        }
    }
    // The set cells of the (2r + 1)^2 window about (x, y), which must lie inside the grid.
    std::uint32_t window(int x, int y, int r) const
    {
        const size_t stride = size_t(mWidth + 1);
        // x1 and y1 lie one past the window. For (1, 1) with r = 1 the columns read are 0 and 3,
        // which covers cells 0 to 2.
        const size_t x0 = size_t(x - r), x1 = size_t(x + r + 1), y0 = size_t(y - r), y1 = size_t(y + r + 1);
        // An intermediate value may wrap below zero; unsigned arithmetic is modular, so adding the
        // last term brings the true count back.
        return mTable[y1 * stride + x1] - mTable[y0 * stride + x1] - mTable[y1 * stride + x0]
            + mTable[y0 * stride + x0];
    }

private:
    int mWidth;
    int mHeight;
    std::vector<std::uint32_t> mTable;
};

CqvGridT<int> zeroGridLike(const CqvGridT<int>& mask)
{
    CqvGridT<int> grid;
    if (!mask.isEmpty()) grid.create(mask.getWidth(), mask.getHeight(), 0);
    return grid;
}

// Toward zero, but a value within rounding noise of a whole number is that number: turned by
// a multiple of a quarter, cos and sin are off by 1e-16, and -9.999999999999998 must not
// become -9 (the rectangle would come out a pixel short and skewed).
int truncTurned(double value)
{
    const double nearest = std::round(value);
    return truncToInt(std::fabs(value - nearest) < 1e-9 ? nearest : value);
}

// Computed in 64 bits so that the squares do not overflow int, and left without a root because
// comparisons do not need one.
std::int64_t squaredDistance(const Point& a, const Point& b)
{
    const std::int64_t dx = std::int64_t(a.x) - b.x, dy = std::int64_t(a.y) - b.y;
    return dx * dx + dy * dy;
}
} // namespace

// A cell is set when its (2r + 1) x (2r + 1) window holds a set cell, so r = 3 looks at 7 x 7.
// Cells closer than r to the border stay 0 because their window does not fit. A negative r gives
// an all-zero grid.
CqvGridT<int> dilateMask(const CqvGridT<int>& mask, int r, const std::atomic<bool>* abort)
{
    CqvGridT<int> result = zeroGridLike(mask);
    const int W = widthOf(mask), H = heightOf(mask);
    if (r < 0 || W == 0) return result;
    const CqvWindowCounts counts(mask);
    int* const cells = result.cells();
    for (int y = r; y < H - r; ++y) {
        if (aborted(abort)) break;
        int* const row = cells + size_t(y) * size_t(W);
        for (int x = r; x < W - r; ++x) row[x] = counts.window(x, y, r) != 0 ? 1 : 0;
    }
    return result;
}

// Marks cells whose r1-window is completely set but whose r2-window is not, a band just inside the
// object's edge. For an object filling x >= 10 with r1 = 2 and r2 = 3, the small window is full
// from x = 12 and the large one from x = 13, so only column 12 is set. Needs 0 <= r1 <= r2.
CqvGridT<int> maskEdgeBand(const CqvGridT<int>& mask, int r1, int r2, const std::atomic<bool>* abort)
{
    CqvGridT<int> result = zeroGridLike(mask);
    const int W = widthOf(mask), H = heightOf(mask);
    if (r1 < 0 || r2 < r1 || W == 0) return result;
    const CqvWindowCounts counts(mask);
    const std::uint32_t full1 = std::uint32_t(2 * r1 + 1) * std::uint32_t(2 * r1 + 1);
    const std::uint32_t full2 = std::uint32_t(2 * r2 + 1) * std::uint32_t(2 * r2 + 1);
    int* const cells = result.cells();
    for (int y = r2; y < H - r2; ++y) {
        if (aborted(abort)) break;
        int* const row = cells + size_t(y) * size_t(W);
        for (int x = r2; x < W - r2; ++x)
            row[x] = counts.window(x, y, r1) == full1 && counts.window(x, y, r2) != full2 ? 1 : 0;
    }
    // Within r2 of the edge the r2-window does not fit: the r1-window alone decides there, for
    // the cells whose r1-window fits.
    const auto strip = [&](int x, int y) {
        // On a grid narrower than the two strips together the ranges overlap and can reach cells
        // whose r1-window does not fit; these must not get to window().
        if (x < r1 || x >= W - r1 || y < r1 || y >= H - r1) return;
        cells[size_t(y) * size_t(W) + size_t(x)] = counts.window(x, y, r1) == full1 ? 1 : 0;
    };
    // These strips close the line of an object that runs into the border. On a fully set 10 x 10
    // grid with radii 1 and 2 the main loop sets nothing, and the strips set the ring at index 1
    // and 8.
    for (int y = r1; y < H - r1; ++y) {
        for (int x = r1; x < std::min(r2, W); ++x) strip(x, y);
        for (int x = std::max(W - r2, 0); x < W - r1; ++x) strip(x, y);
    }
    for (int x = r1; x < W - r1; ++x) {
        for (int y = r1; y < std::min(r2, H); ++y) strip(x, y);
        for (int y = std::max(H - r2, 0); y < H - r1; ++y) strip(x, y);
    }
    return result;
}

// Clears the cell the trace stands on unless it is a junction, which must stay set so that another
// branch can still pass through it. The direction is the index into kNeighbours of the step that
// led here.
void eraseTracedPixel(CqvGridT<int>& mask, const Point& p, int direction)
{
    const int W = widthOf(mask), H = heightOf(mask);
    if (p.x < 0 || p.y < 0 || p.x >= W || p.y >= H) return;
    int* const cells = mask.cells();
    const int back = (direction + 4) % 8;
    bool flags[8];
    int count = 0, set = 0;
    for (int k = 0; k < 8; ++k) {
        const int x = p.x + kNeighbours[k][0], y = p.y + kNeighbours[k][1];
        if (x < 0 || y < 0 || x >= W || y >= H) continue;
        // The cell the trace came from and its two neighbours in the ring do not count as
        // branches. Moving right (2), back is 6, so 5, 6 and 7 are left out.
        const bool excluded = k == back || k == (back + 1) % 8 || k == (back + 7) % 8;
        flags[count] = !excluded && cells[size_t(y) * size_t(W) + size_t(x)] == 1;
        set += flags[count] ? 1 : 0;
        ++count;
    }
    bool junction = false;
    if (set > 1) {
        // Turns the ring until it starts at a gap, so a run of set cells across the array's end is
        // not taken for two. The bound on turns ends the loop when there is no gap.
        for (int turns = 0; turns < count && flags[0]; ++turns) std::rotate(flags, flags + 1, flags + count);
        int i = 0;
        while (i < count && !flags[i]) ++i;
        while (i < count && flags[i]) ++i;
        // Any set flag after the first run belongs to a second one, and that makes a junction.
        // Moving right, up and right set with up-right clear are two runs; up-right and right are
        // one.
        for (; i < count; ++i) junction = junction || flags[i];
    }
    if (!junction) cells[size_t(p.y) * size_t(W) + size_t(p.x)] = 0;
}

// Follows a line of cells set to 1 from start and erases it on the way. Returns an empty polygon
// if the line is too short or does not come back to its start; the cells erased until then stay
// erased.
Polygon traceOutline(CqvGridT<int>& mask, const Point& start)
{
    Polygon outline;
    const int W = widthOf(mask), H = heightOf(mask);
    if (start.x < 0 || start.y < 0 || start.x >= W || start.y >= H) return outline;
    // The length scale for the tests below: a 400 x 400 grid gives d = 20, so a trace needs at
    // least 40 points to be kept.
    const size_t d = size_t((W + H) / 40);
    int* const cells = mask.cells();
    Point current = start;
    int direction = 0;
    bool first = true;
    // Junction cells stay set, so a trace could in principle run between them for ever; no
    // outline is longer than twice the cells of the grid.
    const std::int64_t maxSteps = 2 * std::int64_t(W) * std::int64_t(H) + 8;
    for (std::int64_t steps = 0; steps < maxSteps; ++steps) {
        if (first) {
            cells[size_t(current.y) * size_t(W) + size_t(current.x)] = 0;
            first = false;
        } else {
            eraseTracedPixel(mask, current, direction);
        }
        outline.push_back(current);
        bool found = false;
        for (int i = 0; i < 8; ++i) {
            // Begins a quarter turn to the left of the last step and goes round clockwise, so the
            // trace keeps to the left rim of the line. After a step right (2) it tries up (0)
            // first.
            const int k = (direction + 6 + i) % 8;
            const int x = current.x + kNeighbours[k][0], y = current.y + kNeighbours[k][1];
            if (x < 0 || y < 0 || x >= W || y >= H || cells[size_t(y) * size_t(W) + size_t(x)] != 1) continue;
            current = Point(x, y);
            direction = k;
            found = true;
            break;
        }
        // A trace is closed once it is back within 5 cells of its start. The length condition
        // keeps it from ending on its first steps, which are still that close.
        if (!found || (outline.size() > d && squaredDistance(outline.back(), outline.front()) < 25)) break;
    }
    if (outline.size() < 2 * d || squaredDistance(outline.front(), outline.back()) > 25) outline.clear();
    return outline;
}

// Ramer-Douglas-Peucker with an explicit stack, so a long outline cannot exhaust the call stack.
// An index outside P gives an empty result.
Polygon simplifyPolyline(const Polygon& P, int first, int last, double epsilon)
{
    Polygon result;
    const int n = int(P.size());
    if (first < 0 || last < 0 || first >= n || last >= n) return result;
    // A polyline of one point still comes back as its two ends.
    if (first >= last) return Polygon {P[size_t(first)], P[size_t(last)]};
    // The points the recursion keeps are both ends and every split point; in index order they
    // are its result.
    std::vector<char> kept(size_t(n), 0);
    kept[size_t(first)] = kept[size_t(last)] = 1;
    std::vector<std::pair<int, int>> stack {{first, last}};
    while (!stack.empty()) {
        const auto [i, j] = stack.back();
        stack.pop_back();
        const Point& a = P[size_t(i)];
        const double cx = double(P[size_t(j)].x) - a.x, cy = double(P[size_t(j)].y) - a.y;
        const double c = std::sqrt(cx * cx + cy * cy);
        double largest = 0.0;
        int split = -1;
        for (int k = i + 1; k < j; ++k) {
            const double ex = double(P[size_t(k)].x) - a.x, ey = double(P[size_t(k)].y) - a.y;
            const double e = std::sqrt(ex * ex + ey * ey);
            // Distance of point k from the line through both ends: its distance e from a times the
            // sine of the angle to the chord. For (5, 4) against (0, 0) to (10, 0) this is 4, so
            // with epsilon 3 the point is kept; (5, 2) would be dropped.
            const double distance = std::fabs(std::sin(std::acos((ex * cx + ey * cy) / (e * c)))) * e;
            // NaN (e or c zero, a cosine just beyond 1) never wins.
            if (distance > largest) {
                largest = distance;
                split = k;
            }
        }
        // A distance equal to epsilon still splits.
        if (split < 0 || epsilon > largest) continue;
        kept[size_t(split)] = 1;
        stack.emplace_back(split, j);
        stack.emplace_back(i, split);
    }
    for (int k = first; k <= last; ++k)
        if (kept[size_t(k)]) result.push_back(P[size_t(k)]);
    return result;
}

// A Graham scan around the point with the smallest y, then the smallest x. The result is closed:
// the pivot stands first and last, so one input point comes back twice.
Polygon convexHull(const Polygon& P)
{
    if (P.empty()) return Polygon();
    size_t pivotIndex = 0;
    for (size_t i = 1; i < P.size(); ++i)
        if (P[i].y < P[pivotIndex].y || (P[i].y == P[pivotIndex].y && P[i].x < P[pivotIndex].x)) pivotIndex = i;
    const Point pivot = P[pivotIndex];
    struct SqvEntry
    {
        Point point;
        double angle;
        std::int64_t distance;
        size_t index;
    };
    std::vector<SqvEntry> rest;
    rest.reserve(P.size());
    for (size_t i = 0; i < P.size(); ++i)
        if (i != pivotIndex)
            rest.push_back({P[i], NqvQuadGeometry::segmentAngleDegrees(pivot, P[i]), squaredDistance(pivot, P[i]), i});
    // Largest angle first; on equal angle the farther point, on equal distance the later one.
    std::sort(rest.begin(), rest.end(), [](const SqvEntry& a, const SqvEntry& b) {
        if (a.angle != b.angle) return a.angle > b.angle;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.index > b.index;
    });
    Polygon ordered {pivot};
    for (const SqvEntry& e : rest) ordered.push_back(e.point);
    ordered.push_back(pivot);

    Polygon stack;
    const size_t seed = std::min<size_t>(3, ordered.size());
    stack.assign(ordered.begin(), ordered.begin() + std::ptrdiff_t(seed));
    for (size_t i = seed; i < ordered.size(); ++i) {
        while (stack.size() >= 3) {
            const Point& a = stack[stack.size() - 3];
            const Point& b = stack[stack.size() - 2];
            const Point& c = stack[stack.size() - 1];
            // Cross product of the last two steps. (0, 0), (5, 5), (10, 10) gives 0, so points on
            // a straight line stay; from 1 upwards the middle point bends inwards and is removed,
            // after which the loop tests the new last three.
            const std::int64_t turn = (std::int64_t(b.y) - c.y) * (std::int64_t(a.x) - b.x)
                - (std::int64_t(b.x) - c.x) * (std::int64_t(a.y) - b.y);
            if (turn < 1) break;
            stack.erase(stack.end() - 2);
        }
        stack.push_back(ordered[i]);
    }
    return stack;
}

// In grid cells, with the maxima inclusive. With no cell set the start values remain and the box
// is inverted, its first corner (W, H) and its third (0, 0).
Polygon maskBoundingBox(const CqvGridT<int>& mask)
{
    const int W = widthOf(mask), H = heightOf(mask);
    int minX = W, minY = H, maxX = 0, maxY = 0;
    const int* const cells = mask.cells();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (cells[size_t(y) * size_t(W) + size_t(x)] != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    return Polygon {Point(minX, minY), Point(maxX, minY), Point(maxX, maxY), Point(minX, maxY)};
}

// Corner 0 holds both minima and corner 2 both maxima; minAreaRectangle relies on this order for
// the area.
Polygon boundingCorners(const Polygon& points)
{
    if (points.empty()) return Polygon();
    int minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Polygon {Point(minX, minY), Point(maxX, minY), Point(maxX, maxY), Point(minX, maxY)};
}

// The smallest enclosing rectangle of a convex polygon has a side along one of its edges, so each
// edge in turn is laid on the x axis and the box of the turned points measured. The first of equal
// areas wins. If no box has an area, the result is empty.
Polygon minAreaRectangle(const Polygon& P)
{
    double best = 10000000000.0;
    Polygon result;
    const size_t n = P.size();
    Polygon turned(n);
    for (size_t i = 0; i < n; ++i) {
        const double ex = double(P[(i + 1) % n].x) - P[i].x, ey = double(P[(i + 1) % n].y) - P[i].y;
        const double length = std::sqrt(ex * ex + ey * ey);
        // A closed hull repeats its first point, so the wrap-around edge has length 0 and no
        // direction.
        if (length == 0.0) continue;
        // Rounding can push the quotient just past 1, for which acos would give NaN.
        double alpha = std::acos(std::max(-1.0, std::min(1.0, ex / length)));
        // A full turn of exactly 2 pi: 6.283 would turn the points a further 0.00019 rad, and
        // truncation would then cost the rectangle a pixel and skew it.
        if (ey < 0.0) alpha = 2.0 * 3.14159265358979323846 - alpha;
        const double c = std::cos(-alpha), s = std::sin(-alpha);
        for (size_t k = 0; k < n; ++k) {
            const double dx = double(P[k].x) - P[i].x, dy = double(P[k].y) - P[i].y;
            turned[k] = Point(truncTurned(dx * c - dy * s), truncTurned(dy * c + dx * s));
        }
        const Polygon corners = boundingCorners(turned);
        const double area = (double(corners[2].y) - corners[0].y) * (double(corners[2].x) - corners[0].x);
        if (best > area && area > 0.0) {
            best = area;
            const double cb = std::cos(alpha), sb = std::sin(alpha);
            result.clear();
            // Turns the box back by alpha and moves it from edge point i, the origin of the turn,
            // to its place.
            for (const Point& q : corners)
                result.emplace_back(truncTurned(q.x * cb - q.y * sb) + P[i].x, truncTurned(q.x * sb + q.y * cb) + P[i].y);
        }
    }
    return result;
}

// Mode 8 keeps rectangles whose side ratio is within 4 percent of the square root of 2, about
// 1.358 to 1.471: 297 x 210 passes, 300 x 200 does not. Other modes pass every result on, empty
// ones included.
std::vector<Polygon> rectanglesOfPolygons(const std::vector<Polygon>& polygons, int mode)
{
    std::vector<Polygon> result;
    const double root2 = std::sqrt(2.0);
    for (const Polygon& polygon : polygons) {
        Polygon r = minAreaRectangle(polygon);
        if (mode == 8) {
            if (r.size() != 4) continue;
            const double l1 = NqvQuadGeometry::pointDistance(r[1], r[0]);
            const double l2 = NqvQuadGeometry::pointDistance(r[2], r[1]);
            if (!(std::fabs(std::max(l1 / l2, l2 / l1) - root2) <= 0.04 * root2)) continue;
        }
        result.push_back(std::move(r));
    }
    return result;
}

// Scans row by row, so an object is first met on its upper rim. Appends to both lists together,
// which keeps their indexes matched, and counts hulls already present as known.
void traceMaskOutlines(CqvGridT<int>& mask, std::vector<Polygon>& rawOutlines, std::vector<Polygon>& hulls)
{
    const int W = widthOf(mask), H = heightOf(mask);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int& cell = mask.cells()[size_t(y) * size_t(W) + size_t(x)];
            if (cell != 1) continue;
            const Point p(x, y);
            bool known = false;
            for (const Polygon& hull : hulls)
                if (NqvQuadGeometry::pointInPolygon(hull, p) >= 0) {
                    // Cells within a known hull are cleared untraced, so holes and the inner rim
                    // of an edge line do not yield outlines of their own.
                    known = true;
                    break;
                }
            if (known) {
                cell = 0;
                continue;
            }
            Polygon outline = traceOutline(mask, p);
            if (outline.empty()) continue;
            hulls.push_back(convexHull(simplifyPolyline(outline, 0, int(outline.size()) - 1, 3.0)));
            rawOutlines.push_back(std::move(outline));
        }
    mask.clear();
}

std::vector<Polygon> findRegionRectangles(const CqvBitmapBase* bitmap, const Point& offset, int mode, int step,
    int threshold, Polygon* boxOut, const std::atomic<bool>* abort)
{
    struct SqvRecipe
    {
        int margin, clipType, threshold;
        int band1Inner, band1Outer; // no first band when band1Outer is 0
        int dilation;
        int grow;
    };
    // This row serves the modes not named below. The threshold argument is used for modes 0, 8 and
    // 99; the others work with 25.
    SqvRecipe recipe {0, mode, 25, 5, 6, 4, 2};
    if (mode == 0)
        recipe = {1, 0, threshold, 2, 3, 3, 0};
    else if (mode == 99)
        recipe = {0, 0, threshold, 2, 3, 3, 0};
    else if (mode == 8)
        recipe = {0, 8, threshold, 2, 3, 3, 0};
    else if (mode >= 11)
        recipe = {0, mode - 10, 25, 0, 0, 4, -2};

    CqvGridT<int> mask = NqvObjectMask::buildObjectMask(bitmap, recipe.margin, step, recipe.clipType, recipe.threshold);
    // Taken before the filters change the mask and given in grid cells, without step or offset. In
    // other modes boxOut is left as it was.
    if (mode >= 11 && mode != 99 && boxOut) *boxOut = maskBoundingBox(mask);
    // The radii determine where the traced line ends up. For an edge at cell 10, radii 2 and 3
    // mark cell 12, dilation by 3 widens that to 9 to 15, and the last band leaves 10 and 14, with
    // the outer line back on the edge. Radii 5 and 6 with dilation 4 end at 12, two cells inside,
    // which matches that recipe's grow of 2.
    if (recipe.band1Outer > 0) mask = maskEdgeBand(mask, recipe.band1Inner, recipe.band1Outer, abort);
    mask = dilateMask(mask, recipe.dilation, abort);
    mask = maskEdgeBand(mask, 1, 2, abort);
    if (aborted(abort)) return {};

    std::vector<Polygon> rawOutlines, hulls;
    traceMaskOutlines(mask, rawOutlines, hulls);
    if (aborted(abort)) return {};

    for (Polygon& hull : hulls)
        for (Point& p : hull) p = Point(step * p.x + offset.x + 1, step * p.y + offset.y);
    std::vector<Polygon> rectangles = rectanglesOfPolygons(hulls, mode);
    if (aborted(abort)) return {};

    for (Polygon& rectangle : rectangles)
        if (rectangle.size() == 4) NqvQuadGeometry::growQuadrilateral(rectangle, step * recipe.grow);
    return rectangles;
}
} // namespace NqvRegionOutlines
