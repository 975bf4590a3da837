/*
 * Finds pictures in a grey scan and returns their four corners. detectObjects brings the image to
 * one grey byte per pixel, detectEdges marks edge pixels, traceLines turns them into straight
 * lines, and either findRectangles or findFilmStripFrames combines those lines into quads. Lines
 * are kept as rho and theta with x cos(theta) + y sin(theta) = rho, so theta is the angle of the
 * normal, not of the line. The stages run in this order because traceLines uses up the edge image
 * and later stages rely on the line order and end points it sets. Long stages poll isCancelled()
 * and then give up their results.
 */
#include "Scan/qvObjectsDetection.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <emmintrin.h>
#include <stdexcept>

namespace {
// The limits below are in radians, and line angles run from 0 up to this value, where they wrap
// round to 0.
constexpr double kPi = 3.14159265358979323846;
constexpr double kOneDegree = 0.017453292519943278;
constexpr double kTwoDegrees = 0.034906585039886556;
constexpr double kThreeDegrees = 0.052359877559829834;

// Rounding of the detection: add 0.5 and truncate toward zero. Nearly parallel lines cross far
// outside any image: such values are held to a billion pixels instead of overflowing an int.
int roundHalfUp(double v)
{
    const double r = v + 0.5;
    // Both tests are negated comparisons, so a NaN fails the first one and comes out as the lower
    // bound instead of reaching the int conversion. Ordinary values: 2.5 gives 3, and -0.7 gives 0
    // because -0.2 is cut toward zero.
    if (!(r > -1e9)) return -1000000000;
    if (!(r < 1e9)) return 1000000000;
    return int(r);
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

double pointLineDistance(double x, double y, const SqvDetectedLine& l)
{
    // The normal (cos, sin) has length 1, so the left side minus rho is the distance in pixels.
    // For theta 0 and rho 100, a vertical line at x = 100, the point (103, 40) lies 3 away.
    return std::fabs(x * std::cos(l.theta) + y * std::sin(l.theta) - l.rho);
}

double pointDistance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x1 - x2, y1 - y2);
}

// Standard deviation of a block of bytes; -1 for an empty block.
double blockDeviation(const uchar* grey, int w, int h, int x0, int y0, int bw, int bh)
{
    if (bw <= 0 || bh <= 0) return -1.0;
    // The block is clipped to the image, so a block that hangs over the border is judged by its
    // inner part alone, and one that lies wholly outside ends with n = 0.
    const int x1 = std::min(w, x0 + bw), y1 = std::min(h, y0 + bh);
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    double s = 0, s2 = 0;
    qint64 n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double v = grey[qint64(y) * w + x];
            s += v;
            s2 += v * v;
            ++n;
        }
    // One pixel has no spread and no n - 1 to divide by. The result -1 for nothing measured lies
    // below any real deviation, so a caller that tests for "less than" treats it like a uniform
    // block.
    if (n < 2) return n == 1 ? 0.0 : -1.0;
    // Rounding in the difference of the two large sums can leave a tiny negative number for a flat
    // block; the maximum keeps the root from becoming NaN.
    return std::sqrt(std::max(0.0, (s2 - s * s / double(n)) / double(n - 1)));
}

// Both lines of a pair through one mean angle, each rho through the midpoint of its segment.
void makeParallel(SqvDetectedLine& a, SqvDetectedLine& b)
{
    // Two nearly vertical lines can have angles at opposite ends of the range, such as 0.01 and
    // 3.13, whose plain mean would be a horizontal line. Taking pi off one angle and negating its
    // rho describes the same line, and the mean of 0.01 and -0.0116 is then right. The result may
    // be slightly negative, which isSteep still counts as steep.
    if (a.theta - b.theta > kPi / 2) {
        a.theta -= kPi;
        a.rho = -a.rho;
    } else if (b.theta - a.theta > kPi / 2) {
        b.theta -= kPi;
        b.rho = -b.rho;
    }
    const double theta = (a.theta + b.theta) / 2.0;
    for (SqvDetectedLine* l : {&a, &b}) {
        l->theta = theta;
        const double mx = (l->x1 + l->x2) / 2.0, my = (l->y1 + l->y2) / 2.0;
        // Each line turns about the middle of its own segment, so the change of angle shifts its
        // two ends by equal amounts in opposite directions. The end points must therefore be valid
        // here, and they are left as they were.
        l->rho = mx * std::cos(theta) + my * std::sin(theta);
    }
}

bool sameLine(const SqvDetectedLine& a, const SqvDetectedLine& b)
{
    // Compares the stored doubles exactly, so it recognises copies of one line and not lines that
    // merely lie close together. End points and point counts are not looked at.
    return a.rho == b.rho && a.theta == b.theta;
}

bool thetaClose(double a, double b, double limit)
{
    const double d = std::fabs(a - b);
    // Angles just above 0 and just below pi describe nearly the same direction: 0.005 and 3.14
    // differ by 3.135, which is 0.0066 from pi and so within one degree.
    return d < limit || std::fabs(d - kPi) < limit;
}
} // namespace

bool SqvDetectedLine::isSteep() const
{
    // A normal within 45 degrees of the x axis belongs to a line that runs mostly up and down. A
    // step along such a line is best taken row by row, which is what the tracer does.
    return theta <= kPi / 4 || theta >= 3 * kPi / 4;
}

double SqvDetectedLine::segmentLength() const
{
    return pointDistance(x1, y1, x2, y2);
}

// Corners A and D share no line, and neither do B and C, so each of these two is a diagonal of the
// rectangle. The overlap test depends on this when it spans a box from A and D and takes their
// midpoint as the centre.
QPoint SqvRectCandidate::cornerA() const { return TObjectsDetection::crossing(lines[0], lines[2]); }
QPoint SqvRectCandidate::cornerB() const { return TObjectsDetection::crossing(lines[2], lines[1]); }
QPoint SqvRectCandidate::cornerC() const { return TObjectsDetection::crossing(lines[3], lines[0]); }
QPoint SqvRectCandidate::cornerD() const { return TObjectsDetection::crossing(lines[1], lines[3]); }

TObjectsDetection::~TObjectsDetection() = default;

double TObjectsDetection::lineDistance(const SqvDetectedLine& a, const SqvDetectedLine& b)
{
    const double h = kPi / 2;
    // On the same side of pi/2 the signs of rho agree in meaning and the difference is the
    // distance. Across it a nearly vertical line changes the sign of its rho: for rho 100 at theta
    // 0.01 and rho -300 at 3.13 the lines lie about 200 apart, not 400, hence the absolute values.
    // The result is signed, and the callers here take its magnitude.
    if ((a.theta >= h && b.theta >= h) || (a.theta <= h && b.theta <= h)) return a.rho - b.rho;
    return std::fabs(a.rho) - std::fabs(b.rho);
}

QPoint TObjectsDetection::crossing(const SqvDetectedLine& a, const SqvDetectedLine& b)
{
    const double ca = std::cos(a.theta), sa = std::sin(a.theta);
    const double cb = std::cos(b.theta), sb = std::sin(b.theta);
    // Solves the two normal-form equations by Cramer's rule; the determinant is the sine of the
    // angle between the lines. For theta 0 with rho 100 and theta pi/2 with rho 50 it is 1 and the
    // crossing is (100, 50).
    const double det = ca * sb - sa * cb;
    // Exactly parallel lines give the point (0, 0), which a caller cannot tell from a real
    // crossing there. Nearly parallel ones go on and are bounded by roundHalfUp.
    if (det == 0.0) return QPoint();
    const double x = (a.rho * sb - b.rho * sa) / det;
    const double y = (b.rho * ca - a.rho * cb) / det;
    return QPoint(roundHalfUp(x), roundHalfUp(y));
}

// ---- simple operations ----

namespace {
// floor(n / d) for every n below 2^32 and every d above 1 by one multiplication with
// c = ceil(2^64 / d): floor(c * n / 2^64) is that quotient exactly (c * n / 2^64 exceeds n / d by
// less than n / 2^64 < 2^-32 <= 1 / d, too little to reach the next whole number).
class CqvExactDivision
{
public:
    // For d = 1 the constant would wrap to 0. The blur passes a window area, and as it refuses
    // radii below 1 the smallest divisor that arrives is 9.
    explicit CqvExactDivision(quint32 d) : m_c(~quint64(0) / d + 1) { }
    int operator()(int n) const { return int((unsigned __int128)m_c * quint32(n) >> 64); }

private:
    quint64 m_c;
};

// A column of the in-place sweep whose neighbours are other columns, stepped one row at a time so
// that the columns after it can follow close behind. Its window sums slide down the column:
// the neighbours' part row by row from `others`, filled when a row enters the window (the left
// neighbours are smoothed there by then, the right ones not yet), and its own part following
// every value written into it.
struct SqvBlurColumn
{
    uchar* own = nullptr;
    const uchar* first = nullptr; // column x - k
    // One entry per image row, in a buffer owned by the caller. Columns that are swept at the same
    // time need separate stretches of it.
    int* others = nullptr;
    int otherSum = 0;
    int ownSum = 0;
};

// Fixed is the window radius when it is known at compile time (1, the finders' radius), else 0
template <int Fixed>
class CqvColumnSweep
{
public:
    CqvColumnSweep(uchar* pixels, int width, int height, int k)
        : m_pixels(pixels), m_width(width), m_height(height), m_k(Fixed ? Fixed : k),
          m_divide(quint32((2 * m_k + 1) * (2 * m_k + 1)))
    {
    }

    // Column x with every neighbour within k columns of it
    void start(SqvBlurColumn& c, int x, int* others) const
    {
        c.own = m_pixels + x;
        c.first = m_pixels + x - m_k;
        c.others = others;
    }

    // Row y of the column, the rows above it done, its window and the row entering it next inside
    // the column (k <= y < height - k - 1)
    void stepInside(SqvBlurColumn& c, int y) const
    {
        const int k = Fixed ? Fixed : m_k;
        // every read before the byte written last, which could alias any of them
        uchar* own = c.own;
        const qint64 w = m_width;
        // Both sums describe the window around row y at this point: rows above y already hold
        // smoothed bytes, row y and those below hold the original ones.
        const int value = m_divide(c.otherSum + c.ownSum);
        const int entering = neighbourSum(c, y + k + 1);
        const int leaving = c.others[y - k];
        c.others[y + k + 1] = entering;
        c.otherSum += entering - leaving;
        // Moves the column's own sum to the next row: row y now counts with its new value, row y +
        // k + 1 enters and row y - k leaves. For radius 1 and bytes 12, 20, 30, 40 with a new
        // value of 25 at the second, 62 becomes 62 + 25 - 20 + 40 - 12 = 95, which is 25 + 30 +
        // 40.
        c.ownSum += value - int(own[y * w]) + int(own[(y + k + 1) * w]) - int(own[(y - k) * w]);
        own[y * w] = uchar(value);
    }

    // Row y of the column, the rows above it done
    void step(SqvBlurColumn& c, int y) const
    {
        const int k = m_k;
        // The short path needs no clamping. Rows near the top and bottom, and columns shorter than
        // the window, take the longer way below, which keeps the same two sums.
        if (y >= k && y + k + 1 < m_height) {
            stepInside(c, y);
            return;
        }
        if (y == 0) {
            // Row 0 sets up the state: the neighbour sums of the rows the first window touches,
            // then both window sums with rows above the image counted as row 0. With radius 1 row
            // 0 counts twice and row 1 once, so later rows must not be stepped before this one.
            for (int r = 0; r <= std::min(k, m_height - 1); ++r) c.others[r] = neighbourSum(c, r);
            c.otherSum = 0;
            c.ownSum = 0;
            for (int r = -k; r <= k; ++r) {
                c.otherSum += c.others[clampRow(r)];
                c.ownSum += c.own[clampRow(r) * qint64(m_width)];
            }
        }
        const int value = m_divide(c.otherSum + c.ownSum);
        // the rows of the window that are row y (clamped ones at the edges count again)
        const int occurrences = 1 + (y == 0 ? k : 0) + (y == m_height - 1 ? k : 0);
        // Clamped copies of this row in the window must change together with it. With radius 1 the
        // window of row 0 holds that row twice, so its change of value counts twice; otherwise the
        // row leaving later would take out more or less than was put in.
        c.ownSum += (value - int(c.own[y * qint64(m_width)])) * occurrences;
        c.own[y * qint64(m_width)] = uchar(value);
        if (y + 1 < m_height) {
            const int entering = y + k + 1;
            // Past the last row nothing new is read: the clamped index points to the last row,
            // whose neighbour sum was stored when it entered.
            if (entering < m_height) c.others[entering] = neighbourSum(c, entering);
            c.otherSum += c.others[clampRow(entering)] - c.others[clampRow(y - k)];
            c.ownSum += int(c.own[clampRow(entering) * qint64(m_width)]) - int(c.own[clampRow(y - k) * qint64(m_width)]);
        }
    }

    int radius() const { return m_k; }
    int height() const { return m_height; }

private:
    int clampRow(int r) const { return std::clamp(r, 0, m_height - 1); }

    // Sums row r over the k columns on either side of the column, leaving the column itself out
    // because its bytes change while the sweep runs and are tracked in ownSum. It reads the pixels
    // as they are at the moment of the call, so the time of the call decides which neighbours are
    // already smoothed.
    int neighbourSum(const SqvBlurColumn& c, int r) const
    {
        const int k = Fixed ? Fixed : m_k;
        const uchar* cell = c.first + r * qint64(m_width);
        int sum = 0;
        for (int d = 0; d < k; ++d) sum += cell[d];
        for (int d = k + 1; d <= 2 * k; ++d) sum += cell[d]; // past the column itself
        return sum;
    }

    uchar* m_pixels;
    int m_width;
    int m_height;
    int m_k;
    CqvExactDivision m_divide;
};

// Columns x .. x + Lanes - 1 swept together: each follows the one before it k + 1 rows behind,
// so the rows of the window it takes from that one are smoothed and those it takes from the one
// after it are not, as in a sweep of one column after the other. In the middle stretch every
// column's window lies inside it.
template <int Lanes, typename Sweep>
void sweepTogether(const Sweep& sweep, int x, int* others)
{
    const int height = sweep.height(), k = sweep.radius();
    SqvBlurColumn lanes[Lanes];
    // Each lane gets its own stretch of height entries, so the buffer must hold Lanes * height of
    // them.
    for (int g = 0; g < Lanes; ++g) sweep.start(lanes[g], x + g, others + qint64(g) * height);
    const int lag = k + 1;
    const int steps = height + (Lanes - 1) * lag;
    // From middleBegin on the last lane has k rows above it, and before middleEnd the first lane
    // still has k + 1 rows below it. With 8 lanes, radius 2 and 100 rows the lag is 3, all lanes
    // are inside for steps 23 to 96, and the whole sweep takes 121 steps. For a low image the
    // middle stretch is empty and the other two loops do the work.
    const int middleBegin = k + (Lanes - 1) * lag, middleEnd = height - k - 1;
    auto stepAll = [&](int t) {
        // The order of the lanes within a step matters. The row that enters the window of lane g +
        // 1 is the very row lane g writes in this step, so lane g has to come first for its
        // smoothed value to be seen.
        for (int g = 0; g < Lanes; ++g) {
            const int y = t - g * lag;
            if (y >= 0 && y < height) sweep.step(lanes[g], y);
        }
    };
    int t = 0;
    for (; t < std::min(middleBegin, steps); ++t) stepAll(t);
    for (; t < middleEnd; ++t)
        for (int g = 0; g < Lanes; ++g) sweep.stepInside(lanes[g], t - g * lag);
    for (; t < steps; ++t) stepAll(t);
}

template <int Lanes, int Fixed>
void sweepInnerColumns(uchar* pixels, int width, int height, int k, int* others)
{
    const CqvColumnSweep<Fixed> sweep(pixels, width, height, k);
    // Columns from k to firstRight - 1 have all their neighbours inside the image. For width 30
    // and radius 2 these are columns 2 to 27: three blocks of eight, then columns 26 and 27 one by
    // one. The maximum leaves the range empty when the image is narrower than two radii.
    const int firstRight = std::max(k, width - k);
    int x = k;
    for (; x + Lanes <= firstRight; x += Lanes) sweepTogether<Lanes>(sweep, x, others);
    for (; x < firstRight; ++x) sweepTogether<1>(sweep, x, others);
}

// boxblurImage sizes the shared neighbour-sum buffer by this number, so it must be at least the
// lane count used with that buffer.
constexpr int kBlurLanes = 8;

// Radius 1, columns x0 .. x0 + lanes - 1 (1 <= x0, x0 + lanes < width) swept as a wavefront. In
// the sweep, column x row y sees every pixel of column x - 1 smoothed and those of column x + 1
// not, and of its own column the rows above it; so does the cell at step y + 2x of any order
// that takes the steps in turn, and the cells of one step never see each other. The columns are
// copied into a skewed block, column c (the block's columns and one on either side) moved
// down by 2c rows, where one step is one row: a step's cells are then neighbours in memory and
// are summed together, the three rows of each of the three columns at fixed offsets. Each column
// carries a row above and below it that stands for its clamped neighbour row, follows that
// row's value when it is smoothed, and so reads as the row itself would. Same sums, same
// divisions, same bytes as the column sweep.
// count bytes one `step` apart into a row. Byte by byte: gathered into a vector, the bytes pass
// through the stack and their vector load waits for the stores of them.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-vectorize")))
#endif
void unskewRow(const uchar* from, qint64 step, uchar* to, int count)
{
    // One column further in the skewed block is two rows down and one byte right, which is the
    // step the caller passes. The + 1 skips column 0, the left neighbour, which belongs to the
    // pixels already finished.
    for (int c = 0; c < count; ++c) to[c] = from[(c + 1) * step];
}

void sweepSkewedColumns(uchar* pixels, int width, int height, int x0, int lanes, std::vector<uchar>& skew)
{
    const qint64 w = width;
    const int columns = lanes + 2; // c = 0 is column x0 - 1, c = lanes + 1 is column x0 + lanes
    // The 16 spare bytes per row take the vector loads that run past the last column. With 64
    // lanes a row has 66 columns and a pitch of 82, and the furthest load ends at byte 80.
    const qint64 pitch = columns + 16;
    // The last column starts 2 * (columns - 1) rows down and has height + 2 cells. The read three
    // rows below the last step ends exactly in the last row of the block.
    const int rows = height + 2 + 2 * (columns - 1);
    skew.assign(size_t(rows * pitch), 0);
    uchar* sk = skew.data();
    // cell (c, yy) with yy = y + 1 (0 and height + 1: the stand-ins) at row yy + 2c
    for (int yy = 0; yy <= height + 1; ++yy) {
        const uchar* from = pixels + qint64(std::clamp(yy - 1, 0, height - 1)) * w + x0 - 1;
        for (int c = 0; c < columns; ++c) sk[(yy + 2 * c) * pitch + c] = from[c];
    }
    // 16 lanes at a time: the last group may run past the step's cells (into the row's spare
    // bytes), which are computed and not stored
    alignas(16) uchar value[64 + 2 + 16];
    const __m128i zero = _mm_setzero_si128();
    // With 7282 a sum of 17 gives 1 and a sum of 18 gives 2. The largest sum, 9 * 255 = 2295, fits
    // a 16-bit lane and gives 255.
    const __m128i ninth = _mm_set1_epi16(7282);
    for (int r = 3; r <= height + 2 * lanes; ++r) {
        // Of step r, column c holds block row r - 2c, and the bounds keep that between 1 and
        // height. For height 10 and r = 7 they are 1 and 3: columns 1, 2 and 3 at block rows 5, 3
        // and 1.
        const int first = std::max(1, (r - height + 1) / 2);
        const int last = std::min(lanes, (r - 1) / 2);
        if (first > last) continue;
        // These six pointers carry the skew. The left column's three cells lie 3, 2 and 1 rows up,
        // the own column's directly above, here and below, and the right column's 1, 2 and 3 rows
        // down. Rows above r are finished by earlier steps and rows below are untouched, which is
        // the mix of smoothed and original pixels the column sweep sees.
        const uchar* up3 = sk + (r - 3) * pitch - 1;
        const uchar* up2 = sk + (r - 2) * pitch - 1;
        const uchar* up1 = sk + (r - 1) * pitch;
        const uchar* here = sk + r * pitch;
        const uchar* down1 = sk + (r + 1) * pitch;
        const uchar* down2 = sk + (r + 2) * pitch + 1;
        const uchar* down3 = sk + (r + 3) * pitch + 1;
        for (int c = first; c <= last; c += 16) {
            const uchar* nine[9] = {up3 + c, up2 + c, up1 + c - 1, up1 + c, here + c, down1 + c, down1 + c + 1,
                down2 + c, down3 + c};
            __m128i low = zero;
            __m128i high = zero;
            for (const uchar* p : nine) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                low = _mm_add_epi16(low, _mm_unpacklo_epi8(v, zero));
                high = _mm_add_epi16(high, _mm_unpackhi_epi8(v, zero));
            }
            // sum / 9 for every sum up to 9 * 255: (sum * 7282) >> 16
            const __m128i divided = _mm_packus_epi16(_mm_mulhi_epu16(low, ninth), _mm_mulhi_epu16(high, ninth));
            // The store is aligned because c - first is a multiple of 16. The results wait in this
            // buffer, which has room for the 64 lanes of kSkewedLanes; a larger lane count has to
            // be checked against its size.
            _mm_store_si128(reinterpret_cast<__m128i*>(value + c - first), divided);
        }
        uchar* row = sk + r * pitch;
        std::memcpy(row + first, value, size_t(last - first + 1));
        // the stand-ins follow rows 0 and height - 1 once they are smoothed
        if ((r - 1) % 2 == 0 && (r - 1) / 2 >= first && (r - 1) / 2 <= last) {
            const int c = (r - 1) / 2;
            sk[(r - 1) * pitch + c] = value[c - first];
        }
        if ((r - height) % 2 == 0 && (r - height) / 2 >= first && (r - height) / 2 <= last) {
            const int c = (r - height) / 2;
            sk[(r + 1) * pitch + c] = value[c - first];
        }
    }
    // Writes back the swept columns alone; the two border columns were copied in for reading and
    // stay as they are in the image.
    for (int yy = 1; yy <= height; ++yy) unskewRow(sk + yy * pitch, pitch + pitch + 1, pixels + qint64(yy - 1) * w + x0, lanes);
}

// Wider blocks need the value buffer in sweepSkewedColumns to grow with them.
constexpr int kSkewedLanes = 64;

} // namespace

void TObjectsDetection::boxblurImage(uchar* pixels, int width, int height, int kernelSize)
{
    if (!pixels) {
        qvDebug("TObjectsDetection::boxblurImage: data == NULL");
        return;
    }
    if (kernelSize < 1) {
        qvDebug("TTObjectsDetection::boxblurImage: kernelsize >= 0!");
        return;
    }
    if (width <= 0 || height <= 0) return;
    // The parameter is used as a radius: 1 means a 3 x 3 window, 2 a 5 x 5 one.
    const int k = kernelSize;
    std::vector<int> others;
    try {
        // Allocated before the first pixel changes, so a failure here leaves the image as it was.
        others.resize(size_t(kBlurLanes) * size_t(height));
    } catch (const std::exception&) {
        qvDebug("TObjectsDetection::boxblurImage: array == NULL");
        return;
    }
    const CqvExactDivision divide(quint32((2 * k + 1) * (2 * k + 1)));
    // Swept column by column, in place: values already smoothed feed the windows after them.
    // Columns at the edges, whose clamped neighbours are themselves, add up their windows in full.
    auto sweepEdgeColumn = [&](int x) {
        // Recomputes the whole window for every pixel, which costs (2k + 1)^2 reads but handles
        // columns whose clamped neighbours include the column itself. That case is what the
        // sliding sums cannot express, as they keep the own column apart from its neighbours.
        for (int y = 0; y < height; ++y) {
            int sum = 0;
            for (int dy = -k; dy <= k; ++dy) {
                const uchar* row = pixels + qint64(std::clamp(y + dy, 0, height - 1)) * width;
                for (int dx = -k; dx <= k; ++dx) sum += row[std::clamp(x + dx, 0, width - 1)];
            }
            pixels[qint64(y) * width + x] = uchar(divide(sum));
        }
    };
    // Left edge, inner columns and right edge have to follow each other from left to right,
    // because each window reads the smoothed columns to its left.
    for (int x = 0; x < std::min(k, width); ++x) sweepEdgeColumn(x);
    if (k == 1) {
        // blocks of columns as wavefronts while whole blocks fit, the rest swept as before
        std::vector<uchar> skew;
        int x = 1;
        // A block needs a real column to its right, hence the strict comparison. For width 200
        // blocks start at 1, 65 and 129, columns 193 to 198 are swept singly and column 199 is
        // left to the edge loop. An image of one row skips the blocks.
        for (; height >= 2 && x + kSkewedLanes < width; x += kSkewedLanes)
            sweepSkewedColumns(pixels, width, height, x, kSkewedLanes, skew);
        const CqvColumnSweep<1> sweep(pixels, width, height, 1);
        for (; x < width - 1; ++x) sweepTogether<1>(sweep, x, others.data());
    } else
        sweepInnerColumns<kBlurLanes, 0>(pixels, width, height, k, others.data());
    // Starts at k at the earliest, because columns 0 to k - 1 were done by the first loop and a
    // second pass would smooth them again. If the radius reaches the width, this loop has nothing
    // to do.
    for (int x = std::max(k, width - k); x < width; ++x) sweepEdgeColumn(x);
}

void TObjectsDetection::generateHistogram(const uchar* pixels, qint64 pixelCount, int histogram[256])
{
    if (!pixels) {
        qvDebug("TObjectsDetection::generateHistogram: data == NULL");
        return;
    }
    // Counts start from zero on each call. With a null image the return above comes first and the
    // caller's array keeps its old contents.
    std::fill(histogram, histogram + 256, 0);
    for (qint64 i = 0; i < pixelCount; ++i) ++histogram[pixels[i]];
}

std::vector<uchar> TObjectsDetection::toGrayscale(const SqvAnalysisImage& image)
{
    const qint64 w = qint64(image.right) - image.left;
    const qint64 h = qint64(image.bottom) - image.top;
    // The byte count up to the second byte of the last pixel needed, since at most offset 1 is
    // read. A full 10 x 10 image needs 4 * 99 + 2 = 398 bytes. The row stride is the whole image
    // width, not that of the valid rectangle.
    const qint64 needed = 4 * (qint64(image.right) - 1 + (qint64(image.bottom) - 1) * image.width) + 2;
    if (image.bitsPerPixel != 32 || w <= 0 || h <= 0 || image.left < 0 || image.top < 0
        || image.right > image.width || qint64(image.pixels.size()) < needed) {
        qvDebug("TObjectsDetection::toGrayscale: conversion did not succeed.");
        return {};
    }
    std::vector<uchar> grey(size_t(w * h));
    // No weighting of channels takes place: one byte of each four-byte pixel serves as the grey
    // value, the second one for three channels and the first one otherwise.
    const int byteOffset = image.channels == 3 ? 1 : 0;
    for (qint64 y = 0; y < h; ++y)
        for (qint64 x = 0; x < w; ++x)
            grey[size_t(y * w + x)]
                = image.pixels[size_t(4 * ((x + image.left) + (y + image.top) * image.width) + byteOffset)];
    return grey;
}

// ---- smoothing and edges ----

namespace {
// Row y of the grey image as doubles, smoothed with the 5 x 5 Gaussian (rows and columns 2 ...
// size - 3; the two-pixel border stays 0 and is never read) or copied. The kernel is symmetric
// both ways: the rows two apart and one apart are summed first, then each pair of columns is
// weighted once; the integer sum is the kernel's.
void smoothRow(const uchar* grey, int w, int h, int y, bool smooth, double* out, int* scratch)
{
    const uchar* r2 = grey + qint64(y) * w;
    if (!smooth) {
        for (int x = 0; x < w; ++x) out[x] = r2[x];
        return;
    }
    std::fill(out, out + w, 0.0);
    // Rows without two neighbours on either side stay 0, as filled above. The return comes before
    // the row pointers are formed, which would otherwise point outside the image.
    if (y < 2 || y >= h - 2) return;
    const uchar* r0 = grey + qint64(y - 2) * w;
    const uchar* r1 = grey + qint64(y - 1) * w;
    const uchar* r3 = grey + qint64(y + 1) * w;
    const uchar* r4 = grey + qint64(y + 2) * w;
    // The scratch buffer must hold three rows of ints: sums of the outer rows, sums of the inner
    // rows and the centre row.
    int* o = scratch;
    int* i = scratch + w;
    int* c = scratch + 2 * w;
    for (int x = 0; x < w; ++x) {
        o[x] = r0[x] + r4[x];
        i[x] = r1[x] + r3[x];
        c[x] = r2[x];
    }
    // The 25 weights add up to 2 * 17 + 2 * 38 + 49 = 159, so a flat area keeps its value.
    const double scale = 1.0 / 159.0;
    for (int x = 2; x < w - 2; ++x) {
        const int sum = 2 * (o[x - 2] + o[x + 2]) + 4 * (o[x - 1] + o[x + 1]) + 5 * o[x] + 4 * (i[x - 2] + i[x + 2])
            + 9 * (i[x - 1] + i[x + 1]) + 12 * i[x] + 5 * (c[x - 2] + c[x + 2]) + 12 * (c[x - 1] + c[x + 1])
            + 15 * c[x];
        out[x] = sum * scale;
    }
}

bool usesSmoothing(double resolution, const std::vector<CqvSizeT<int>>& candidateSizes)
{
    // Smoothing is left out at low resolution or when one expected size is narrower than 40
    // millimetres. An empty size list leaves the decision to the resolution alone.
    if (resolution < 80.0) return false;
    for (const CqvSizeT<int>& s : candidateSizes)
        if (s.width < 40) return false;
    return true;
}

// Sobel magnitude of row y (rows 3 ... h - 4, columns 3 ... w - 4; 0 elsewhere) from the three
// smoothed rows around it, and the quantised direction where the magnitude reaches the low
// threshold (below it the pixel ends as 0 whatever its direction).
void sobelRow(const double* up, const double* mid, const double* down, int w, int h, int y, double* m, uchar* dir)
{
    std::fill(m, m + w, 0.0);
    std::fill(dir, dir + w, uchar(0));
    // With smoothing, rows 0, 1 and the last two are zero rather than image content. Starting at 3
    // keeps the 3 x 3 operator off them, where it would report the frame of zeros as a strong
    // edge; the column bounds do the same.
    if (y < 3 || y > h - 4) return;
    const double toDegrees = 180.0 / 3.14159265358979;
    for (int x = 3; x < w - 3; ++x) {
        const double gx = -up[x - 1] + up[x + 1] - 2 * mid[x - 1] + 2 * mid[x + 1] - down[x - 1] + down[x + 1];
        const double gy = -up[x - 1] - 2 * up[x] - up[x + 1] + down[x - 1] + 2 * down[x] + down[x + 1];
        const double magnitude = std::sqrt(gx * gx + gy * gy);
        m[x] = magnitude;
        if (magnitude < 12.0) continue;
        double angle = 90.0;
        // A gradient with almost no horizontal part is taken as 90 degrees without dividing.
        // Elsewhere the arctangent lies between -90 and 90 and negative angles move up by 180, as
        // opposite gradients need the same comparison: gx = 10 and gy = -10 give -45, so 135.
        if (std::fabs(gx) >= 0.01) {
            angle = std::atan(gy / gx) * toDegrees;
            if (angle < 0) angle += 180.0;
        }
        // Class 0 covers both ends of the range, below 22.5 and from 157.5 upwards.
        uchar d = 0;
        if (angle >= 22.5 && angle < 67.5) d = 45;
        else if (angle >= 67.5 && angle < 112.5) d = 90;
        else if (angle >= 112.5 && angle < 157.5) d = 135;
        dir[x] = d;
    }
}
} // namespace

std::vector<double> TObjectsDetection::smoothImage(const uchar* grey, int w, int h, double resolution,
    const std::vector<CqvSizeT<int>>& candidateSizes) const
{
    std::vector<double> out(size_t(qint64(w) * h), 0.0);
    // The same decision detectObjects makes for detectEdges, which smooths row by row through the
    // same smoothRow and does not call this method.
    const bool smooth = usesSmoothing(resolution, candidateSizes);
    forEachRowStrip(0, h, [&](int first, int end) {
        std::vector<int> scratch(size_t(3) * size_t(w));
        for (int y = first; y < end; ++y) smoothRow(grey, w, h, y, smooth, out.data() + qint64(y) * w, scratch.data());
    });
    return out;
}

std::vector<uchar> TObjectsDetection::detectEdges(const uchar* grey, int w, int h, bool smooth) const
{
    const size_t n = size_t(qint64(w) * h);
    std::vector<uchar> edges(n, 0);
    // Smaller images have too little left inside the borders of the three steps. The answer is an
    // all-zero image of full size, while an empty vector stands for cancellation.
    if (w < 9 || h < 9) return edges;
    // Suppressed magnitudes as classes: 0 below 12, 1 from 12 to 20, 2 above 20. Each strip of
    // rows runs smoothing, Sobel and suppression through rings of rows, so that no whole image
    // of doubles is held; a strip recomputes the few rows it shares with its neighbours.
    std::vector<uchar> level(n, 0);
    forEachRowStrip(3, h - 4, [&](int first, int end) {
        std::vector<double> smoothed(size_t(5) * size_t(w)), magnitude(size_t(3) * size_t(w));
        std::vector<uchar> direction(size_t(3) * size_t(w));
        std::vector<int> scratch(size_t(3) * size_t(w));
        // Rings addressed by row number modulo their size: a new row overwrites one that is no
        // longer needed. Magnitude and direction need three rows because suppression at row y
        // looks at y - 1 and y + 1.
        auto smoothedRow = [&](int r) { return smoothed.data() + size_t(r % 5) * size_t(w); };
        auto magnitudeRow = [&](int r) { return magnitude.data() + size_t(r % 3) * size_t(w); };
        auto directionRow = [&](int r) { return direction.data() + size_t(r % 3) * size_t(w); };
        // Fills the ring with the smoothed rows that the magnitude of row first - 1 needs. Each
        // strip does this for itself, so its result does not depend on how the rows were divided.
        for (int r = first - 2; r <= first; ++r) smoothRow(grey, w, h, r, smooth, smoothedRow(r), scratch.data());
        // Runs one row past the strip on each side, since the suppression of rows first and end -
        // 1 compares with the magnitudes beyond them.
        for (int r = first - 1; r <= end; ++r) {
            if (isCancelled()) return;
            // magnitude row r needs smoothed rows r - 1 ... r + 1
            smoothRow(grey, w, h, r + 1, smooth, smoothedRow(r + 1), scratch.data());
            sobelRow(smoothedRow(r - 1), smoothedRow(r), smoothedRow(r + 1), w, h, r, magnitudeRow(r), directionRow(r));
            const int y = r - 1;
            // In the first round just the magnitude above the strip exists; a row can be judged
            // once the one below it has been computed.
            if (y < first) continue;
            const double* above = magnitudeRow(y - 1);
            const double* here = magnitudeRow(y);
            const double* below = magnitudeRow(y + 1);
            const uchar* dir = directionRow(y);
            uchar* out = level.data() + qint64(y) * w;
            for (int x = 3; x < w - 4; ++x) {
                const double m = here[x];
                if (m < 12.0) continue;
                double a = 0, b = 0;
                // The two neighbours lie along the gradient, across the edge. At 45 degrees the
                // gradient points right and down, so the pixels above left and below right are
                // compared, and the ridge of the edge is what remains.
                switch (dir[x]) {
                case 0:
                    a = here[x - 1];
                    b = here[x + 1];
                    break;
                case 45:
                    a = above[x - 1];
                    b = below[x + 1];
                    break;
                case 90:
                    a = above[x];
                    b = below[x];
                    break;
                default:
                    a = above[x + 1];
                    b = below[x - 1];
                    break;
                }
                // Ties count as a maximum, so an edge of two equal pixels stays two pixels wide
                // and does not vanish. The class depends on the pixel's own magnitude: 12 to 20
                // gives 1, above 20 gives 2.
                if (m >= a && m >= b) out[x] = m > 20.0 ? 2 : 1;
            }
        }
    });
    // A return inside the strip function ends that strip alone, so the flag is asked again here
    // before a half-filled class image is used.
    if (isCancelled()) return {};
    forEachRowStrip(3, h - 4, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            if (isCancelled()) return;
            for (int x = 3; x < w - 4; ++x) {
                const qint64 i = qint64(y) * w + x;
                const uchar l = level[size_t(i)];
                uchar v = 0;
                if (l == 2) {
                    v = 255;
                } else if (l == 1) {
                    // A weak pixel survives if one of its eight neighbours is strong. The rule
                    // does not spread: in a row of classes 1, 1, 2 the middle pixel is kept and
                    // the first one dropped. The pass reads one image and writes another, so
                    // strips do not see each other's results.
                    for (int dy = -1; dy <= 1 && !v; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (level[size_t(i + qint64(dy) * w + dx)] == 2) {
                                v = 255;
                                break;
                            }
                }
                edges[size_t(i)] = v;
            }
        }
    });
    if (isCancelled()) return {};
    return edges;
}

// ---- lines ----

namespace {
// Running sums over a point set, enough to fit a line without visiting the points again. A trace
// that refits every few pixels thereby pays the same for a long line as for a short one.
struct SqvMoments
{
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    void add(const QPoint& p)
    {
        const double x = p.x(), y = p.y();
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
    }
};

// The fit of fitLine from the point sums: the squared perpendicular distances of the points
// from a line through their mean follow from the centred second moments.
void fitFromMoments(const SqvMoments& m, const QPoint& last, double& rho, double& theta)
{
    // Without points rho and theta keep the values the caller had.
    if (m.n < 1) return;
    const double mx = m.sx / m.n, my = m.sy / m.n;
    // Second moments about the mean, taken from the plain sums. For the points (0, 0) and (2, 2)
    // all three are 4 - 2 * 1 = 2.
    const double cxx = m.sxx - m.sx * mx, cyy = m.syy - m.sy * my, cxy = m.sxy - m.sx * my;
    const double dx = last.x() - mx;
    // The starting direction runs from the mean to the last point, so the order of the points
    // matters: the last one should lie at an end of the line. A last point straight above or below
    // the mean stands for a vertical line.
    double direction = std::fabs(dx) < 0.00001 ? 1.570796326794895 : std::atan((last.y() - my) / dx);
    double best = 100000000.0;
    double bestDirection = direction;
    for (int i = 0; i < 50; ++i) {
        // Tries 50 directions in steps of 0.1 degree, from 2.5 degrees below the start to 2.4
        // above it. The fit is thus as fine as one step and cannot leave this window, which is why
        // a good last point is needed.
        const double phi = direction - 0.043633231299858195 + i * 0.0017453292519943279;
        const double s = std::sin(phi), c = std::cos(phi);
        // The sum of squared distances from the line through the mean in direction phi. For the
        // points above, 45 degrees gives 1 - 2 + 1 = 0.
        const double sum = s * s * cxx - 2 * s * c * cxy + c * c * cyy;
        if (sum < best) {
            best = sum;
            bestDirection = phi;
        }
    }
    // Turns the direction of the line into that of its normal. A line at 45 degrees gives -45
    // here; the block below adds pi and negates rho, which names the same line and brings theta
    // into the range from 0 to pi.
    theta = std::atan(-1.0 / std::tan(bestDirection));
    rho = std::sin(theta) * my + std::cos(theta) * mx;
    if (theta < 0) {
        theta += kPi;
        rho = -rho;
    }
}
} // namespace

void TObjectsDetection::fitLine(const std::vector<QPoint>& points, double& rho, double& theta)
{
    if (points.empty()) return;
    SqvMoments m;
    for (const QPoint& p : points) m.add(p);
    // Passes the last point as the far end, so a merged trace should have the end of one of its
    // arms there.
    fitFromMoments(m, points.back(), rho, theta);
}

// Follows a line through the edge image one pixel at a time, predicting the next pixel from the
// current fit and correcting the fit with what it finds. It holds the edge image by reference, so
// the marks traceLines sets after one trace are visible in the next.
struct TObjectsDetection::SqvTracer
{
    struct Direction
    {
        std::vector<QPoint> points;
        SqvMoments moments;
        double rho = 0;
        double theta = 0;
        // Points go in through here, so that the moments match the list. A direct push to the list
        // would leave the fit behind.
        void add(const QPoint& p)
        {
            points.push_back(p);
            moments.add(p);
        }
        void refit() { fitFromMoments(moments, points.back(), rho, theta); }
    };

    std::vector<uchar>& edges;
    int w, h;
    size_t maxPoints;

    // No bounds check: trace and findNeighbourOnLine test their coordinates first. The values mean
    // 255 for an unused edge pixel, 128 for one already taken by a trace and 0 for none.
    uchar at(const QPoint& p) const { return edges[size_t(qint64(p.y()) * w + p.x())]; }
    static bool steep(double theta) { return theta <= kPi / 4 || theta >= 3 * kPi / 4; }

    QPoint predict(const QPoint& from, bool stepRows, const Direction& d, int colStep, int rowStep) const
    {
        const double c = std::cos(d.theta), s = std::sin(d.theta);
        if (stepRows) {
            const int y = from.y() + rowStep;
            // Solves the line equation for x in the next row. The test for pi/2 avoids dividing by
            // a zero cosine, which can come up when the stepping axis is frozen while the angle
            // still changes. With theta 0 and rho 100 the row below (100, 50) gives (100, 51).
            const int x = d.theta == kPi / 2 ? from.x() + colStep : roundHalfUp((d.rho - y * s) / c);
            return QPoint(x, y);
        }
        const int x = from.x() + colStep;
        const int y = d.theta == 0.0 ? from.y() + rowStep : roundHalfUp((d.rho - x * c) / s);
        return QPoint(x, y);
    }

    bool findNeighbourOnLine(const QPoint& p, const Direction& d, bool gapMode, QPoint& found) const
    {
        const QPoint& prev = d.points.back();
        const size_t n = d.points.size();
        const double c = std::cos(d.theta), s = std::sin(d.theta);
        double best = 0;
        bool any = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q(p.x() + dx, p.y() + dy);
                if (q.x() < 0 || q.x() >= w || q.y() < 0 || q.y() >= h || at(q) < 128) continue;
                bool recent = false;
                // The last three points are ruled out, or the pixel just left would often be the
                // nearest to the line and the trace would turn back.
                for (size_t k = n > 3 ? n - 3 : 0; k < n; ++k) recent = recent || d.points[k] == q;
                if (recent) continue;
                if (!gapMode && (std::abs(q.x() - prev.x()) > 1 || q.y() - prev.y() > 1)) continue;
                const double dist = std::fabs(q.x() * c + q.y() * s - d.rho);
                // The candidate nearest to the fitted line wins, and among equals the first in row
                // order. The output point stays as it was when none qualifies.
                if (!any || dist < best) {
                    best = dist;
                    found = q;
                    any = true;
                }
            }
        }
        return any;
    }

    void trace(Direction& d, int colStep, int rowStep) const
    {
        bool gapMode = false;
        bool frozenRows = false;
        // The limit is needed because taken pixels, marked 128, may be walked again, so a trace
        // could otherwise run in circles. traceLines sets it to the image diagonal.
        while (d.points.size() < maxPoints) {
            const bool stepRows = gapMode ? frozenRows : steep(d.theta);
            const QPoint last = d.points.back();
            // Two predictions are tried at first and four in gap mode, so that a line that has
            // proved itself may jump over a few missing pixels.
            const int allowance = gapMode ? 3 : 1;
            QPoint cursor = last;
            QPoint taken;
            bool accepted = false;
            for (int attempt = 0; attempt <= allowance; ++attempt) {
                const QPoint p = predict(cursor, stepRows, d, colStep, rowStep);
                // Ends the trace two pixels before the border, which also keeps the direct read of
                // the predicted pixel inside the image.
                if (p.x() <= 1 || p.x() >= w - 2 || p.y() <= 1 || p.y() >= h - 2) return;
                if (p != last && at(p) >= 128) {
                    taken = p;
                    accepted = true;
                    break;
                }
                if (findNeighbourOnLine(p, d, gapMode, taken)) {
                    accepted = true;
                    break;
                }
                // Nothing near this prediction: the next one starts from it, one step further
                // along the line, while the last accepted point stays unchanged.
                cursor = p;
            }
            if (!accepted) return;
            d.add(taken);
            // a move along one axis keeps the step of the other, so that the trace cannot stall
            if (taken.x() != last.x()) colStep = sign(taken.x() - last.x());
            if (taken.y() != last.y()) rowStep = sign(taken.y() - last.y());
            const size_t count = d.points.size();
            // Refits after each of the first ten points, then after every fifth. The eleventh
            // point is the first without a refit and switches gap mode on, which also fixes the
            // stepping axis, so that small changes of an angle near 45 degrees no longer swap it.
            if (count < 10 || count % 5 == 0) {
                d.refit();
            } else if (!gapMode) {
                gapMode = true;
                frozenRows = stepRows;
            }
        }
    }
};

namespace {
void addLine(std::vector<SqvDetectedLine>& lines, double rho, double theta, const std::vector<QPoint>& points,
    double resolution)
{
    SqvDetectedLine line;
    line.rho = rho;
    line.theta = theta;
    line.pointCount = int(points.size());
    // The list must not be empty; traceLines passes at least 20 points.
    QPoint first = points.front(), second = points.front();
    const bool steep = theta <= kPi / 4 || theta >= 3 * kPi / 4;
    for (const QPoint& p : points) {
        // The order of the two ends follows the angle: a steep line starts at its lowest point on
        // the image, with the largest y, and ends at its highest. removeDuplicateLines compares
        // start with start, and the film strip search reads y1 as the bottom, so both depend on
        // this order.
        if (steep) {
            if (p.y() > first.y()) first = p;
            if (p.y() < second.y()) second = p;
        } else if (theta <= kPi / 2) {
            if (p.x() < first.x()) first = p;
            if (p.x() > second.x()) second = p;
        } else {
            if (p.x() > first.x()) first = p;
            if (p.x() < second.x()) second = p;
        }
    }
    line.x1 = first.x();
    line.y1 = first.y();
    line.x2 = second.x();
    line.y2 = second.y();
    // Drops segments shorter than 2 mm; at a resolution of 300 that is 23.6 pixels.
    if (line.segmentLength() < resolution * 2.0 / 25.4) return;
    auto before = [](const SqvDetectedLine& a, const SqvDetectedLine& b) {
        return a.theta < b.theta || (a.theta == b.theta && a.rho < b.rho);
    };
    // The list stays sorted by theta, then rho. Later loops go through pairs in this order, so it
    // also decides which of two equal results comes first.
    lines.insert(std::upper_bound(lines.begin(), lines.end(), line, before), line);
}
} // namespace

void TObjectsDetection::removeDuplicateLines(std::vector<SqvDetectedLine>& lines)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i + 1; j < lines.size();) {
            const SqvDetectedLine& a = lines[i];
            const SqvDetectedLine& b = lines[j];
            // Segments count as overlapping when the distances between their starts and between
            // their ends add up to less than both lengths. On one line, 0 to 100 and 50 to 150
            // give 50 + 50 against 200 and overlap; 0 to 100 and 200 to 300 give 400 and stay
            // apart.
            const bool overlap = std::lround(pointDistance(a.x1, a.y1, b.x1, b.y1))
                    + std::lround(pointDistance(a.x2, a.y2, b.x2, b.y2))
                < std::lround(a.segmentLength()) + std::lround(b.segmentLength());
            if (std::fabs(a.theta - b.theta) < 0.01 && std::fabs(a.rho - b.rho) < 2 && overlap) {
                // The line with more points survives. If that is the later one, it moves up to
                // position i and is compared with everything after it again. The references a and
                // b are invalid after either erase, so each branch leaves at once.
                if (b.pointCount > a.pointCount) {
                    lines.erase(lines.begin() + std::ptrdiff_t(i));
                    j = i + 1;
                    if (i >= lines.size()) break;
                    continue;
                }
                lines.erase(lines.begin() + std::ptrdiff_t(j));
                continue;
            }
            ++j;
        }
    }
}

std::vector<SqvDetectedLine> TObjectsDetection::traceLines(
    std::vector<uchar>& edges, int w, int h, double resolution) const
{
    std::vector<SqvDetectedLine> lines;
    // The tracer indexes without checks, so the size must match exactly. The empty vector of a
    // cancelled detectEdges is turned away here as well.
    if (w < 3 || h < 3 || edges.size() != size_t(qint64(w) * h)) return lines;
    SqvTracer tracer {edges, w, h, size_t(std::sqrt(double(w) * w + double(h) * h))};
    static const int nx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static const int ny[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    for (int y = 1; y < h - 1; ++y) {
        if (isCancelled()) return {};
        for (int x = 1; x < w - 1; ++x) {
            const QPoint seed(x, y);
            // A seed must be unused. Pixels marked 128 can extend a later line that crosses them
            // but do not start one, which keeps one edge from being traced again and again.
            if (tracer.at(seed) != 255) continue;
            QPoint neighbour;
            bool found = false;
            for (int k = 0; k < 8 && !found; ++k) {
                neighbour = QPoint(x + nx[k], y + ny[k]);
                found = tracer.at(neighbour) == 255;
            }
            // A lone pixel gives no direction and is left as it is.
            if (!found) continue;
            SqvTracer::Direction first;
            if (neighbour.y() == y) {
                first.theta = kPi / 2;
            } else {
                // the differences are -1, 0 or 1: the start is one of three directions
                first.theta = double(std::atan(float((x - neighbour.x()) / (neighbour.y() - y))));
            }
            // Chosen so that the starting line passes through the neighbour. A diagonal start can
            // have theta -pi/4, outside the usual range, until the first refit brings it back.
            first.rho = neighbour.x() * std::cos(first.theta) + neighbour.y() * std::sin(first.theta);
            first.add(seed);
            first.add(neighbour);
            tracer.trace(first, sign(neighbour.x() - x), 1);

            SqvTracer::Direction second;
            bool tracedSecond = false;
            // The other direction starts from the same two points in reverse order, so the trace
            // leaves from the seed. A pair in one column is followed in the first direction alone.
            if (neighbour.x() != x) {
                second.rho = first.rho;
                second.theta = first.theta;
                second.add(neighbour);
                second.add(seed);
                tracer.trace(second, sign(x - neighbour.x()), sign(y - neighbour.y()));
                tracedSecond = true;
            }
            std::vector<const SqvTracer::Direction*> stored;
            // Both arms belong to one line if their angles agree within two degrees and the second
            // one found a pixel of its own beyond the two shared points.
            if (tracedSecond && second.points.size() > 2 && std::fabs(second.theta - first.theta) < kTwoDegrees) {
                if (first.points.size() + second.points.size() - 2 < tracer.maxPoints) {
                    // Skips the two shared points, so they do not count twice. The arm's far end
                    // becomes the last point, from which the new fit takes its direction.
                    for (size_t k = 2; k < second.points.size(); ++k) first.add(second.points[k]);
                    fitLine(first.points, first.rho, first.theta);
                    stored.push_back(&first);
                } else {
                    // Together the arms would be longer than the image diagonal, which a straight
                    // line cannot be, so the one with more points is kept.
                    stored.push_back(second.points.size() >= first.points.size() ? &second : &first);
                }
            } else {
                stored.push_back(&first);
                if (tracedSecond) stored.push_back(&second);
            }
            for (const SqvTracer::Direction* d : stored)
                if (d->points.size() >= 20) addLine(lines, d->rho, d->theta, d->points, resolution);
            // Marks the pixels of both arms, even when their line was too short to be stored. The
            // seed is among them, so the scan moves on and does not meet it as a seed again.
            for (const SqvTracer::Direction* d : {&first, &second})
                for (const QPoint& p : d->points) edges[size_t(qint64(p.y()) * w + p.x())] = 128;
        }
    }
    removeDuplicateLines(lines);
    return lines;
}

// ---- rectangles ----

int TObjectsDetection::pointCountStep(int R)
{
    return R <= 100 ? 2 : (R <= 150 ? 3 : 4);
}

int TObjectsDetection::pointCountThreshold(const std::vector<SqvDetectedLine>& lines, int R)
{
    if (lines.size() < 2) return 0;
    std::vector<int> counts;
    for (const SqvDetectedLine& l : lines) counts.push_back(l.pointCount);
    std::sort(counts.begin(), counts.end());
    // Looks for the first jump in the sorted counts and returns the count above it, so that the
    // cluster of weakest lines falls below the threshold. At R = 300 the step is 4, and the counts
    // 20, 21, 23, 30, 31 give 30. Evenly rising counts give 0, which excludes nothing.
    const int step = pointCountStep(R);
    for (size_t i = 1; i < counts.size(); ++i)
        if (counts[i] - counts[i - 1] >= step) return counts[i];
    return 0;
}

bool TObjectsDetection::matchesSize(double D, double G, const std::vector<CqvSizeT<int>>& sizesPx, int T)
{
    // A rectangle may lie either way round, so each size is tried with its sides swapped. Both
    // sides must fit the same size, and a deviation of exactly T does not fit.
    D = std::fabs(D);
    G = std::fabs(G);
    for (const CqvSizeT<int>& s : sizesPx) {
        if (std::fabs(D - s.width) < T && std::fabs(G - s.height) < T) return true;
        if (std::fabs(D - s.height) < T && std::fabs(G - s.width) < T) return true;
    }
    return false;
}

namespace {
struct SqvEnd
{
    double x, y;
};

void endsOf(const SqvDetectedLine& l, SqvEnd ends[2])
{
    ends[0] = {double(l.x1), double(l.y1)};
    ends[1] = {double(l.x2), double(l.y2)};
}

// The lines of a rectangle from a steep and a flat pair: lines 0 and 1 steep (the negative rho,
// else the larger |rho|, is line 1), 2 and 3 flat (the larger rho is line 2).
SqvRectCandidate candidateOf(const SqvLinePair& steepPair, const SqvLinePair& flatPair)
{
    // The fixed places let later code work without asking again: 0 and 1 are opposite sides, as
    // are 2 and 3, and the corner methods and the shrinking in overlaps build on which of them has
    // the larger rho.
    SqvRectCandidate c;
    const SqvDetectedLine& a = steepPair.first;
    const SqvDetectedLine& b = steepPair.second;
    bool bIsOne;
    if ((a.rho < 0) != (b.rho < 0)) bIsOne = b.rho < 0;
    else bIsOne = std::fabs(b.rho) > std::fabs(a.rho);
    c.lines[0] = bIsOne ? a : b;
    c.lines[1] = bIsOne ? b : a;
    const bool firstIsTwo = flatPair.first.rho > flatPair.second.rho;
    c.lines[2] = firstIsTwo ? flatPair.first : flatPair.second;
    c.lines[3] = firstIsTwo ? flatPair.second : flatPair.first;
    return c;
}

// Gaps of a candidate against expected sizes: the segment ends must lie close to the other
// pair's lines. False when the candidate's segments do not frame a rectangle.
bool gapsWithSizes(SqvRectCandidate& c, double D, double G)
{
    // For each of the eight segment ends: the distance to the nearer line of the other pair, and
    // which line that is.
    double flatEnd[4], steepEnd[4];
    int flatNear[4], steepNear[4];
    for (int f = 0; f < 2; ++f) {
        SqvEnd ends[2];
        endsOf(c.lines[2 + f], ends);
        for (int e = 0; e < 2; ++e) {
            const double d0 = pointLineDistance(ends[e].x, ends[e].y, c.lines[0]);
            const double d1 = pointLineDistance(ends[e].x, ends[e].y, c.lines[1]);
            flatEnd[2 * f + e] = std::min(d0, d1);
            flatNear[2 * f + e] = d0 <= d1 ? 0 : 1;
        }
    }
    for (int s = 0; s < 2; ++s) {
        SqvEnd ends[2];
        endsOf(c.lines[s], ends);
        for (int e = 0; e < 2; ++e) {
            const double d2 = pointLineDistance(ends[e].x, ends[e].y, c.lines[2]);
            const double d3 = pointLineDistance(ends[e].x, ends[e].y, c.lines[3]);
            steepEnd[2 * s + e] = std::min(d2, d3);
            steepNear[2 * s + e] = d2 <= d3 ? 2 : 3;
        }
    }
    const double flatSum = flatEnd[0] + flatEnd[1] + flatEnd[2] + flatEnd[3];
    const double steepSum = steepEnd[0] + steepEnd[1] + steepEnd[2] + steepEnd[3];
    const double* gaps;
    // The set with the smaller sum supplies the gaps, since a good rectangle needs one pair whose
    // segments reach the other pair. The other set has a weaker duty: each line of the first pair
    // must have at least one end close to it.
    if (steepSum > flatSum) {
        // An end further away than 0.66 of the width lies well outside the frame, since a point
        // between two lines is at most half their distance from the nearer one.
        for (double d : flatEnd)
            if (d > 0.66 * D) return false;
        for (int f = 2; f <= 3; ++f) {
            bool close = false;
            for (int k = 0; k < 4; ++k) close = close || (steepNear[k] == f && steepEnd[k] <= 0.66 * G);
            if (!close) return false;
        }
        gaps = flatEnd;
    } else {
        for (double d : steepEnd)
            if (d > 0.66 * G) return false;
        for (int s = 0; s <= 1; ++s) {
            bool close = false;
            for (int k = 0; k < 4; ++k) close = close || (flatNear[k] == s && flatEnd[k] <= 0.66 * D);
            if (!close) return false;
        }
        gaps = steepEnd;
    }
    for (int k = 0; k < 4; ++k) c.gaps[k] = int(std::lround(gaps[k]));
    return true;
}

// Without sizes: the gaps are the distances between the facing segment ends at the corners,
// and a corner must not lie well inside a segment.
bool gapsWithoutSizes(SqvRectCandidate& c)
{
    int k = 0;
    for (int s = 0; s < 2; ++s) {
        for (int f = 2; f < 4; ++f) {
            const QPoint corner = TObjectsDetection::crossing(c.lines[s], c.lines[f]);
            SqvEnd facing[2];
            for (int which = 0; which < 2; ++which) {
                const SqvDetectedLine& l = c.lines[which == 0 ? s : f];
                SqvEnd ends[2];
                endsOf(l, ends);
                const double d0 = pointDistance(corner.x(), corner.y(), ends[0].x, ends[0].y);
                const double d1 = pointDistance(corner.x(), corner.y(), ends[1].x, ends[1].y);
                facing[which] = d0 <= d1 ? ends[0] : ends[1];
                const bool inside = corner.x() >= std::min(l.x1, l.x2) && corner.x() <= std::max(l.x1, l.x2)
                    && corner.y() >= std::min(l.y1, l.y2) && corner.y() <= std::max(l.y1, l.y2);
                // A corner may lie beyond the segment's end or cut off up to a quarter of it. On a
                // segment of 400 pixels a crossing 150 from the nearer end is refused: the line
                // runs on too far past it to be a side ending there.
                if (inside && std::min(d0, d1) > l.segmentLength() / 4) return false;
            }
            c.gaps[k++] = int(std::lround(pointDistance(facing[0].x, facing[0].y, facing[1].x, facing[1].y)));
        }
    }
    return true;
}

bool perpendicular(const SqvLinePair& p, const SqvLinePair& q)
{
    auto test = [](const SqvDetectedLine& a, const SqvDetectedLine& b) {
        // A quarter turn may carry the angle past pi, so both orders are tried and thetaClose
        // handles the wrap.
        return thetaClose(a.theta + kPi / 2, b.theta, kThreeDegrees) || thetaClose(b.theta + kPi / 2, a.theta, kThreeDegrees);
    };
    return test(p.first, q.first) || test(p.second, q.second);
}
} // namespace

void TObjectsDetection::combinePairs(std::vector<SqvLinePair>& pairs, const std::vector<CqvSizeT<int>>& sizesPx,
    int T, std::vector<SqvRectCandidate>& candidates) const
{
    // Each pair looks for the partner with the smallest gap sum. One that finds none is removed
    // from the list and is no longer offered to the pairs after it; the index then stays, because
    // the next pair has moved into its place.
    for (size_t p = 0; p < pairs.size();) {
        double best = 4 * 100000000.0;
        SqvRectCandidate bestCandidate;
        bool found = false;
        for (size_t q = 1; q < pairs.size(); ++q) {
            if (q == p || !perpendicular(pairs[p], pairs[q])) continue;
            // The halves of a pair have one common angle since makeParallel, so asking the first
            // is enough. A rectangle needs one steep and one flat pair, which perpendicular alone
            // does not ensure near 45 degrees.
            const bool pSteep = pairs[p].first.isSteep();
            if (pSteep == pairs[q].first.isSteep()) continue;
            SqvRectCandidate c = pSteep ? candidateOf(pairs[p], pairs[q]) : candidateOf(pairs[q], pairs[p]);
            const double D = std::fabs(lineDistance(c.lines[0], c.lines[1]));
            const double G = std::fabs(lineDistance(c.lines[2], c.lines[3]));
            if (!sizesPx.empty()) {
                if (!matchesSize(D, G, sizesPx, T) || !gapsWithSizes(c, D, G)) continue;
            } else if (!gapsWithoutSizes(c)) {
                continue;
            }
            if (c.gapSum() < best) {
                best = c.gapSum();
                bestCandidate = c;
                found = true;
            }
        }
        if (found) {
            bestCandidate.score = 100;
            candidates.push_back(bestCandidate);
            ++p;
        } else {
            pairs.erase(pairs.begin() + std::ptrdiff_t(p));
        }
    }
    // Two pairs that choose each other give the same rectangle twice, once from either side; the
    // later copy goes.
    for (size_t i = 0; i < candidates.size(); ++i) {
        for (size_t j = i + 1; j < candidates.size();) {
            bool same = true;
            for (int k = 0; k < 4; ++k) same = same && sameLine(candidates[i].lines[k], candidates[j].lines[k]);
            if (same) candidates.erase(candidates.begin() + std::ptrdiff_t(j));
            else ++j;
        }
    }
}

void TObjectsDetection::pruneCandidates(
    std::vector<SqvRectCandidate>& candidates, const std::vector<CqvSizeT<int>>& sizesPx, int T) const
{
    // For one side length, collects the other side of each expected size it fits, and the smallest
    // deviation found. A side that fits nothing leaves the list empty and the error huge. At sizes
    // of 425 x 283 pixels, a side of 428 gives the list 283 and the error 3.
    auto matching = [&](double side, std::vector<int>& others, double& error) {
        others.clear();
        error = 1e300;
        for (const CqvSizeT<int>& s : sizesPx) {
            if (std::fabs(side - s.width) < T) {
                others.push_back(s.height);
                error = std::min(error, std::fabs(side - s.width));
            }
            if (std::fabs(side - s.height) < T) {
                others.push_back(s.width);
                error = std::min(error, std::fabs(side - s.height));
            }
        }
    };
    auto near = [](double side, const std::vector<int>& lengths, double error) {
        // True if this side comes closer to an expected length than the rival's own error, so an
        // equal deviation does not count as better.
        for (int l : lengths)
            if (std::fabs(side - l) < error) return true;
        return false;
    };
    auto D = [](const SqvRectCandidate& c) { return std::fabs(lineDistance(c.lines[0], c.lines[1])); };
    auto G = [](const SqvRectCandidate& c) { return std::fabs(lineDistance(c.lines[2], c.lines[3])); };
    for (size_t i = 0; i < candidates.size();) {
        std::vector<int> p1, p2;
        double e1, e2;
        matching(D(candidates[i]), p1, e1);
        matching(G(candidates[i]), p2, e2);
        bool removeCurrent = false;
        for (size_t j = 0; j < candidates.size() && !removeCurrent;) {
            if (j == i) {
                ++j;
                continue;
            }
            const SqvRectCandidate& r = candidates[i];
            const SqvRectCandidate& e = candidates[j];
            const bool same01 = sameLine(r.lines[0], e.lines[0]) && sameLine(r.lines[1], e.lines[1]);
            const bool same23 = sameLine(r.lines[2], e.lines[2]) && sameLine(r.lines[3], e.lines[3]);
            const bool sharesOneOfEach = (sameLine(r.lines[0], e.lines[0]) || sameLine(r.lines[1], e.lines[1]))
                && (sameLine(r.lines[2], e.lines[2]) || sameLine(r.lines[3], e.lines[3]));
            bool sharesNothing = true;
            // Compares each line with all four of the other candidate, not just with the one in
            // the same place.
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b) sharesNothing = sharesNothing && !sameLine(r.lines[a], e.lines[b]);
            bool closeRhos = sharesNothing && thetaClose(r.lines[3].theta, e.lines[3].theta, kTwoDegrees);
            // Two rectangles without a common line still describe the same picture when all four
            // sides lie within T of each other.
            for (int a = 0; a < 4 && closeRhos; ++a)
                closeRhos = std::fabs(std::fabs(e.lines[a].rho) - std::fabs(r.lines[a].rho)) <= T;
            int verdict = 0; // 1 removes r, 2 removes e
            if (same01 && !same23) {
                if (std::fabs(e.lines[2].rho) < std::fabs(r.lines[3].rho)
                    && std::fabs(r.lines[2].rho) < std::fabs(e.lines[3].rho))
                    verdict = near(G(e), p1, e2) && e.gapSum() < 2 * r.gapSum() ? 1 : 2;
            } else if (same23 && !same01) {
                // With both flat sides in common the two conflict where their steep spans overlap.
                // From 100 to 300 and 200 to 400 they do; 300 to 500 merely touches the first, and
                // both stay, as for pictures side by side. The other one wins if its width fits
                // better and its gap sum is less than double.
                if (std::fabs(e.lines[0].rho) < std::fabs(r.lines[1].rho)
                    && std::fabs(r.lines[0].rho) < std::fabs(e.lines[1].rho))
                    verdict = near(D(e), p2, e1) && e.gapSum() < 2 * r.gapSum() ? 1 : 2;
            } else if ((sharesOneOfEach && !(same01 && same23)) || closeRhos) {
                verdict = near(G(e), p1, e2) || near(D(e), p2, e1) ? 1 : 2;
            }
            if (verdict == 1) {
                removeCurrent = true;
            } else if (verdict == 2) {
                candidates.erase(candidates.begin() + std::ptrdiff_t(j));
                // An erased entry before i moves the current candidate down by one, and the index
                // follows so that it still names the same one. The lists and errors computed for
                // it stay valid.
                if (j < i) --i;
            } else {
                ++j;
            }
        }
        // The current candidate is erased after the inner loop, because its references are in use
        // until then.
        if (removeCurrent) candidates.erase(candidates.begin() + std::ptrdiff_t(i));
        else ++i;
    }
}

namespace {
// Moves two parallel lines towards each other by `part` of their distance each.
void moveTogether(SqvDetectedLine& a, SqvDetectedLine& b, double part)
{
    // Both lines must share one theta, or the difference of the rho values is no distance. With
    // rho 0 and 200 and a part of 1/20 they end at 10 and 190.
    const double d = b.rho - a.rho;
    a.rho += d * part;
    b.rho -= d * part;
}

// Pixels along a line between its crossings with two other lines, one per step of the longer
// axis; `visit` gets each pixel inside the image.
template<class Visit>
void walkLine(const SqvDetectedLine& line, const SqvDetectedLine& from, const SqvDetectedLine& to, int w, int h,
    int skipEnds, Visit&& visit)
{
    const QPoint a = TObjectsDetection::crossing(line, from);
    const QPoint b = TObjectsDetection::crossing(line, to);
    const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    // One pixel per step of the longer axis leaves no holes. Between (10, 50) and (110, 53) there
    // are 100 steps, and step 50 gives (60, 52). The skipped ends keep the walk off the corners,
    // and a line too short for them is not visited at all.
    for (int i = skipEnds; i <= steps - skipEnds; ++i) {
        const double t = steps == 0 ? 0.0 : double(i) / steps;
        const int x = roundHalfUp(a.x() + t * (b.x() - a.x()));
        const int y = roundHalfUp(a.y() + t * (b.y() - a.y()));
        if (x >= 0 && x < w && y >= 0 && y < h) visit(x, y);
    }
}

bool isBorderFree(const uchar* grey, int w, int h, const SqvRectCandidate& c)
{
    // Works on a copy with each side moved inwards by a twentieth of the distance, so the sides of
    // the candidate itself stay where they are.
    SqvRectCandidate m = c;
    moveTogether(m.lines[0], m.lines[1], 1.0 / 20.0);
    moveTogether(m.lines[2], m.lines[3], 1.0 / 20.0);
    int bright = 0;
    auto count = [&](int x, int y) { bright += grey[qint64(y) * w + x] > 240 ? 1 : 0; };
    walkLine(m.lines[0], m.lines[2], m.lines[3], w, h, 0, count);
    walkLine(m.lines[1], m.lines[2], m.lines[3], w, h, 0, count);
    walkLine(m.lines[2], m.lines[0], m.lines[1], w, h, 0, count);
    walkLine(m.lines[3], m.lines[0], m.lines[1], w, h, 0, count);
    // Up to four very bright pixels are tolerated; from five on the strip just inside the frame
    // counts as not free.
    return bright < 5;
}

double lineIntensitySum(const uchar* grey, int w, int h, const SqvDetectedLine& line, const SqvDetectedLine& from,
    const SqvDetectedLine& to)
{
    // A sum, not a mean, so two lines can be compared only if they are about equally long. The
    // caller makes sure of that by admitting nearly square candidates alone.
    double sum = 0;
    walkLine(line, from, to, w, h, 4, [&](int x, int y) { sum += grey[qint64(y) * w + x]; });
    return sum;
}

// A line `by` pixels nearer to `towards` (a parallel line).
SqvDetectedLine movedTowards(const SqvDetectedLine& line, const SqvDetectedLine& towards, double by)
{
    SqvDetectedLine moved = line;
    // Relies on a common theta, which makes the sign of the rho difference point to the other
    // line. The end points are copied unmoved and no longer lie on the line.
    moved.rho += towards.rho > line.rho ? by : -by;
    return moved;
}
} // namespace

void TObjectsDetection::replaceSlideMounts(
    const uchar* grey, int w, int h, std::vector<SqvRectCandidate>& candidates, int R, int T) const
{
    const double mm = R / 25.4;
    const double mount = 50 * mm;
    // A window of 35 x 23 mm in a 50 mm mount leaves a rim of 13.5 mm across its short side and
    // 7.5 mm across its long side. Three quarters of the wider rim, about 10.1 mm, lies on the
    // mount in one case and inside the picture in the other, so the brightness there tells which
    // way the window lies.
    const double inset = 0.75 * (50.0 - 23.0) / 2.0 * mm;
    std::vector<SqvRectCandidate> windows;
    for (size_t i = 0; i < candidates.size();) {
        SqvRectCandidate& c = candidates[i];
        const double D = std::fabs(lineDistance(c.lines[0], c.lines[1]));
        const double G = std::fabs(lineDistance(c.lines[2], c.lines[3]));
        // Just the squares of mount size are replaced; other candidates stay in the list
        // unchanged.
        if (!(std::fabs(D - mount) < 2 * T && std::fabs(G - mount) < 2 * T)) {
            ++i;
            continue;
        }
        const SqvDetectedLine& l0 = c.lines[0];
        const SqvDetectedLine& l1 = c.lines[1];
        const SqvDetectedLine& l2 = c.lines[2];
        const SqvDetectedLine& l3 = c.lines[3];
        const double along01 = lineIntensitySum(grey, w, h, movedTowards(l0, l1, inset), l2, l3)
            + lineIntensitySum(grey, w, h, movedTowards(l1, l0, inset), l2, l3);
        const double along23 = lineIntensitySum(grey, w, h, movedTowards(l2, l3, inset), l0, l1)
            + lineIntensitySum(grey, w, h, movedTowards(l3, l2, inset), l0, l1);
        // the bands through the mount are darker than the bands through the picture
        const double across01 = along23 < along01 ? 35 * mm : 23 * mm;
        const double across23 = along23 < along01 ? 23 * mm : 35 * mm;
        SqvRectCandidate window = c;
        // Half of the surplus comes off each side, which centres the window in the mount. The
        // lines are taken from the untouched candidate, so the order of the four assignments does
        // not matter.
        window.lines[0] = movedTowards(l0, l1, (D - across01) / 2);
        window.lines[1] = movedTowards(l1, l0, (D - across01) / 2);
        window.lines[2] = movedTowards(l2, l3, (G - across23) / 2);
        window.lines[3] = movedTowards(l3, l2, (G - across23) / 2);
        // The segments belonged to the mount's edge and say nothing about the window. What follows
        // reads rho, theta and the gaps; a call of makeParallel would need real end points.
        for (SqvDetectedLine& l : window.lines) l.x1 = l.y1 = l.x2 = l.y2 = 0;
        windows.push_back(window);
        // Comes last because c and l0 to l3 refer into the list. The index is not advanced, as the
        // next candidate has moved up.
        candidates.erase(candidates.begin() + std::ptrdiff_t(i));
    }
    // the windows go to the front, in the order their mounts had
    candidates.insert(candidates.begin(), windows.begin(), windows.end());
}

void TObjectsDetection::removeOutside(std::vector<SqvRectCandidate>& candidates, int w, int h)
{
    auto outside = [w, h](const QPoint& p) { return p.x() < 0 || p.x() >= w || p.y() < 0 || p.y() >= h; };
    // One corner outside is enough to drop a candidate. This also removes rectangles whose nearly
    // parallel sides cross at the far bounds set by roundHalfUp.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                         [&](const SqvRectCandidate& c) {
                             return outside(c.cornerA()) || outside(c.cornerB()) || outside(c.cornerC())
                                 || outside(c.cornerD());
                         }),
        candidates.end());
}

namespace {
QPoint turned(const QPoint& p, double angle)
{
    // Angle 0 returns the point itself; other angles rotate about the origin and cut the result
    // toward zero, so a point may land up to one pixel off on each axis.
    if (angle == 0.0) return p;
    const double c = std::cos(angle), s = std::sin(angle);
    return QPoint(int(p.x() * c - p.y() * s), int(p.x() * s + p.y() * c));
}

QRect cornerBox(const SqvRectCandidate& c)
{
    const QPoint pts[4] = {c.cornerA(), c.cornerB(), c.cornerC(), c.cornerD()};
    int l = pts[0].x(), r = l, t = pts[0].y(), b = t;
    for (const QPoint& p : pts) {
        l = std::min(l, p.x());
        r = std::max(r, p.x());
        t = std::min(t, p.y());
        b = std::max(b, p.y());
    }
    return QRect(QPoint(l, t), QPoint(r, b));
}

bool overlaps(const SqvRectCandidate& current, const SqvRectCandidate& e, int m)
{
    SqvRectCandidate shrunk = current;
    shrunk.lines[0].rho += m;
    shrunk.lines[3].rho += m;
    shrunk.lines[1].rho -= m;
    shrunk.lines[2].rho -= m;
    // Turns the scene so that the flat sides lie level and the rectangle can be tested as an
    // axis-parallel box. Tilts up to 0.01 radian are ignored, which spares the rounding of a
    // rotation.
    const double angle = std::fabs(kPi / 2 - shrunk.lines[2].theta) > 0.01 ? kPi / 2 - shrunk.lines[2].theta : 0.0;
    const QPoint a = turned(shrunk.cornerA(), angle), d = turned(shrunk.cornerD(), angle);
    const QRect box(QPoint(std::min(a.x(), d.x()), std::min(a.y(), d.y())),
        QPoint(std::max(a.x(), d.x()), std::max(a.y(), d.y())));
    const QPoint ea = e.cornerA(), ed = e.cornerD();
    // Four corners and the centre of the other rectangle. The centre catches one of about equal
    // size and place whose corners all lie just outside the shrunk box.
    const QPoint tests[5] = {ea, e.cornerB(), e.cornerC(), ed, QPoint((ea.x() + ed.x()) / 2, (ea.y() + ed.y()) / 2)};
    for (const QPoint& p : tests)
        if (box.contains(turned(p, angle))) return true;
    const QRect boxCurrent = cornerBox(current), boxE = cornerBox(e);
    // Two bars that form a cross have no corner inside each other, so their sides are crossed as
    // well. The lines are endless, and a crossing counts when it falls into the upright boxes of
    // both rectangles.
    for (const SqvDetectedLine& s : shrunk.lines) {
        for (const SqvDetectedLine& l : e.lines) {
            if (thetaClose(s.theta, l.theta, 1e-9)) continue; // parallel lines do not cross
            const QPoint x = TObjectsDetection::crossing(s, l);
            if (boxCurrent.contains(x) && boxE.contains(x)) return true;
        }
    }
    return false;
}
} // namespace

void TObjectsDetection::removeOverlaps(std::vector<SqvRectCandidate>& candidates, int R)
{
    // One millimetre in whole pixels, 12 at R = 300.
    const int m = int(std::floor(R / 25.4 + 0.5));
    bool restart = true;
    while (restart) {
        restart = false;
        for (size_t i = 0; i < candidates.size() && !restart; ++i) {
            for (size_t j = i + 1; j < candidates.size();) {
                if (!overlaps(candidates[i], candidates[j], m)) {
                    ++j;
                    continue;
                }
                // The smaller gap sum wins, and with equal sums the later candidate stays.
                // Removing the earlier one starts the whole search again, since the entry now at
                // its position has not been compared from there.
                if (candidates[j].gapSum() < candidates[i].gapSum()
                    || candidates[j].gapSum() == candidates[i].gapSum()) {
                    candidates.erase(candidates.begin() + std::ptrdiff_t(i));
                    restart = true;
                    break;
                }
                candidates.erase(candidates.begin() + std::ptrdiff_t(j));
                j = i + 1;
            }
        }
    }
}

void TObjectsDetection::output(const std::vector<SqvRectCandidate>& candidates, std::vector<SqvDetectedQuad>& out) const
{
    // A cancelled run adds nothing; otherwise the quads are appended and earlier entries of the
    // list stay.
    if (isCancelled()) return;
    for (const SqvRectCandidate& c : candidates)
        out.push_back(SqvDetectedQuad {c.cornerA(), c.cornerB(), c.cornerC(), c.cornerD(), c.score});
}

void TObjectsDetection::findRectangles(const uchar* grey, int w, int h, std::vector<SqvDetectedLine>& lines, int R,
    int T, const SqvObjectDetectionParameters& parameters, std::vector<SqvDetectedQuad>& out) const
{
    std::vector<CqvSizeT<int>> sizesPx;
    std::vector<int> sides;
    bool useThreshold = true;
    for (const CqvSizeT<int>& s : parameters.candidateSizes) {
        // Sizes are given in millimetres and turned into pixels: 36 x 24 at R = 300 becomes 425 x
        // 283. Equal side lengths enter the list of sides once.
        sizesPx.push_back(CqvSizeT<int>(int(s.width * R / 25.4 + 0.5), int(s.height * R / 25.4 + 0.5)));
        for (int side : {sizesPx.back().width, sizesPx.back().height})
            if (std::find(sides.begin(), sides.end(), side) == sides.end()) sides.push_back(side);
        // One size with a side under 40 mm turns the point threshold off for the whole search,
        // because the short sides of small pictures have few points and would be sorted out with
        // the noise.
        if (s.width < 40 || s.height < 40) useThreshold = false;
    }
    const int threshold = useThreshold ? pointCountThreshold(lines, R) : 0;

    std::vector<SqvLinePair> pairs;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].pointCount < threshold) {
            lines[i].active = false;
            continue;
        }
        for (size_t j = i + 1; j < lines.size(); ++j) {
            // The angle test comes first, as the distance below means something for nearly
            // parallel lines alone.
            if (lines[j].pointCount < threshold || !thetaClose(lines[i].theta, lines[j].theta, kOneDegree)) continue;
            const double distance = std::fabs(lineDistance(lines[i], lines[j]));
            bool accepted = false;
            if (sizesPx.empty()) {
                accepted = distance > 50;
            } else {
                // One matching side length is enough at this stage; whether two pairs together
                // form an expected size is tested in combinePairs.
                for (int side : sides) accepted = accepted || std::fabs(distance - side) < T;
            }
            if (!accepted) continue;
            // The pair holds copies, so making them parallel leaves the traced line unchanged for
            // its other pairs.
            SqvLinePair pair {lines[i], lines[j], false};
            makeParallel(pair.first, pair.second);
            pairs.push_back(pair);
        }
    }
    if (isCancelled()) return;
    std::vector<SqvRectCandidate> candidates;
    combinePairs(pairs, sizesPx, T, candidates);
    // Pruning decides by how well sides fit the expected sizes and has no measure without them.
    if (!sizesPx.empty()) pruneCandidates(candidates, sizesPx, T);
    for (SqvRectCandidate& c : candidates) {
        makeParallel(c.lines[0], c.lines[1]);
        makeParallel(c.lines[2], c.lines[3]);
    }
    std::vector<SqvRectCandidate> kept;
    for (const SqvRectCandidate& c : candidates) {
        if (isCancelled()) return;
        if (parameters.mountedSlides && !isBorderFree(grey, w, h, c)) continue;
        kept.push_back(c);
    }
    // Candidates outside the image go first, so that the mounts measured next have their corners
    // inside it. Overlaps are removed last, when windows have taken the place of their mounts and
    // are compared by their final outlines.
    removeOutside(kept, w, h);
    if (parameters.mountedSlides && !isCancelled()) replaceSlideMounts(grey, w, h, kept, R, T);
    removeOverlaps(kept, R);
    output(kept, out);
}

// ---- film strips ----

namespace {
struct SqvStripFrame
{
    SqvDetectedLine upper;
    SqvDetectedLine lower;
    // Set for a frame that was filled in between two found ones; it is reported with the lower
    // score.
    bool inserted = false;
};

SqvDetectedLine horizontalLine(double rho, int xLeft, int xRight, int y, int count)
{
    SqvDetectedLine l;
    l.theta = kPi / 2;
    // With theta pi/2 the value of rho is the row itself, so frames can be moved and sorted by rho
    // alone.
    l.rho = rho;
    l.x1 = xLeft;
    l.x2 = xRight;
    l.y1 = l.y2 = y;
    l.pointCount = count;
    return l;
}
} // namespace

void TObjectsDetection::findFilmStripFrames(const uchar* grey, int w, int h, std::vector<SqvDetectedLine>& lines,
    int R, int T, std::vector<SqvDetectedQuad>& out) const
{
    // strip edges: lines within 1 degree of vertical, made exactly vertical and merged
    std::vector<SqvDetectedLine> verticals;
    for (const SqvDetectedLine& l : lines) {
        const double tilt = std::min(l.theta, kPi - l.theta);
        // A vertical line can have an angle near 0 or near pi, so both ends of the range are
        // accepted.
        if (!(l.theta < kOneDegree || kPi - l.theta < kOneDegree)) continue;
        const double tiltDegrees = tilt * 180.0 / kPi;
        SqvDetectedLine v = l;
        v.theta = 0.0;
        v.rho = std::fabs(l.rho - l.rho / 100.0 * tiltDegrees);
        // Pieces within half the tolerance belong to one strip edge. The position of the first
        // piece is kept, while the extent and the point count grow with each further piece.
        auto same = std::find_if(verticals.begin(), verticals.end(),
            [&](const SqvDetectedLine& e) { return std::fabs(v.rho - std::fabs(e.rho)) < T / 2.0; });
        if (same != verticals.end()) {
            // y2 is the top of a steep segment, y1 its bottom
            same->y2 = std::min(same->y2, v.y2);
            same->y1 = std::max(same->y1, v.y1);
            same->pointCount += v.pointCount;
        } else {
            verticals.push_back(v);
        }
    }
    // A strip is taken to be 23 mm wide with frames 35 mm long, which gives 272 and 413 pixels at
    // R = 300.
    const int stripWidth = int(23 * R / 25.4 + 0.5);
    const int pitch = int(35 * R / 25.4 + 0.5);
    std::vector<SqvLinePair> strips;
    for (size_t i = 0; i < verticals.size(); ++i) {
        // Counts after merging: an edge broken into several pieces passes if together they have a
        // third as many points as the image has rows.
        if (verticals[i].pointCount < h / 3) continue;
        for (size_t j = i + 1; j < verticals.size(); ++j) {
            if (verticals[j].pointCount < h / 3) continue;
            if (std::fabs(std::fabs(lineDistance(verticals[i], verticals[j])) - stripWidth) >= T) continue;
            SqvLinePair pair {verticals[i], verticals[j], false};
            makeParallel(pair.first, pair.second);
            strips.push_back(pair);
        }
    }
    auto widthError = [&](const SqvLinePair& p) {
        return std::fabs(std::fabs(lineDistance(p.first, p.second)) - stripWidth);
    };
    for (size_t i = 0; i < strips.size(); ++i) {
        for (size_t j = i + 1; j < strips.size();) {
            const bool share = sameLine(strips[i].first, strips[j].first) || sameLine(strips[i].first, strips[j].second)
                || sameLine(strips[i].second, strips[j].first) || sameLine(strips[i].second, strips[j].second);
            if (!share) {
                ++j;
                continue;
            }
            // Two strips cannot share an edge, so the one closer to the expected width stays. With
            // equal errors the earlier one goes, and the search for its position starts over with
            // the entry that moved up.
            if (widthError(strips[j]) > widthError(strips[i])) {
                strips.erase(strips.begin() + std::ptrdiff_t(j));
            } else {
                strips.erase(strips.begin() + std::ptrdiff_t(i));
                j = i + 1;
                if (i >= strips.size()) break;
            }
        }
    }

    std::vector<SqvRectCandidate> candidates;
    for (const SqvLinePair& strip : strips) {
        if (isCancelled()) return;
        const bool firstIsRight = std::fabs(strip.first.rho) > std::fabs(strip.second.rho);
        const SqvDetectedLine& right = firstIsRight ? strip.first : strip.second;
        const SqvDetectedLine& left = firstIsRight ? strip.second : strip.first;
        const double l = std::fabs(left.rho), r = std::fabs(right.rho);
        // A fifth of the strip width is how far a separator may stick out on either side.
        const double g = (r - l) / 5.0;
        // The inner columns leave out two pixels at each edge: for edges at 100 and 372 they start
        // at 102 and are 268 wide. The uniformity tests below would otherwise measure the strip's
        // own edge.
        const int innerLeft = int(std::lround(l)) + 2;
        const int innerWidth = int(std::lround(r - l)) - 4;

        std::vector<SqvDetectedLine> separators;
        for (const SqvDetectedLine& line : lines) {
            if (std::fabs(line.theta - kPi / 2) > kTwoDegrees) continue;
            const int lx = std::min(line.x1, line.x2), rx = std::max(line.x1, line.x2);
            // The separator must begin left of the right edge and end right of the left one, so
            // short pieces inside the strip are accepted too.
            if (!(lx >= l - g && lx <= r && rx >= l && rx <= r + g)) continue;
            const double rho = (line.y1 + line.y2) / 2.0;
            separators.push_back(horizontalLine(rho, lx, rx, int(std::lround(rho)), line.pointCount));
        }
        // From top to bottom: the code below takes the first and last entries as the ends of the
        // strip, and each pair has its upper line first.
        std::sort(separators.begin(), separators.end(),
            [](const SqvDetectedLine& a, const SqvDetectedLine& b) { return a.rho < b.rho; });
        if (separators.empty()) continue;
        // a separator that borders a uniform band is the end of the strip's content
        if (separators.size() >= 2) {
            const double bottom = separators.back().rho, lastButOne = separators[separators.size() - 2].rho;
            const int rows = int(std::lround(bottom - lastButOne)) - 5;
            if (rows >= 1 && rows <= 50000
                && blockDeviation(grey, w, h, innerLeft, int(std::lround(lastButOne)) + 3, innerWidth, rows) < 5)
                separators.pop_back();
        }
        // Asked again because the step above may have removed one. At least one separator is left
        // after both steps, which the start of the walk relies on.
        if (separators.size() >= 2) {
            const double top = separators[0].rho, second = separators[1].rho;
            const int rows = int(std::lround(second - top)) - 5;
            if (rows >= 1 && rows <= 50000
                && blockDeviation(grey, w, h, innerLeft, int(std::lround(top)) + 2, innerWidth, rows) < 5)
                separators.erase(separators.begin());
        }
        std::vector<SqvLinePair> framePairs;
        for (size_t i = 0; i < separators.size(); ++i)
            for (size_t j = i + 1; j < separators.size(); ++j)
                if (std::fabs(std::fabs(lineDistance(separators[j], separators[i])) - pitch) < T)
                    framePairs.push_back(SqvLinePair {separators[i], separators[j], false});

        // walk down the strip one pitch at a time
        std::vector<SqvStripFrame> frames;
        // The walk starts at the topmost separator that is left.
        double x = separators.front().rho;
        auto pitchError = [&](const SqvLinePair& p) { return std::fabs(std::fabs(p.second.rho - p.first.rho) - pitch); };
        while (x + pitch < h) {
            if (isCancelled()) return;
            const SqvLinePair* choice = nullptr;
            double choiceDistance = 0;
            for (const SqvLinePair& p : framePairs) {
                const double d = std::fabs(p.first.rho - x);
                // The frame whose upper line lies nearest to the expected position is taken, up to
                // 0.4 of the pitch away. Among those within T of it, a better frame length
                // outweighs the smaller distance.
                if (d < 0.4 * pitch && (!choice || d < choiceDistance)) {
                    choice = &p;
                    choiceDistance = d;
                } else if (choice && d < T && pitchError(p) < pitchError(*choice)) {
                    choice = &p;
                    choiceDistance = d;
                }
            }
            // A frame that begins more than 6 pixels above the expected position would reach into
            // the one before it and is not used.
            if (choice && choice->first.rho >= x - 6) {
                frames.push_back(SqvStripFrame {choice->first, choice->second, false});
                // The next position lies 6 pixels past the end of this frame, and the test above
                // gives those 6 back. With the upper line at 100 and a pitch of 413 it is 519, and
                // the next frame may begin at 513 or later. Both branches move x forward, so the
                // walk ends.
                x = choice->first.rho + pitch + 6;
            } else {
                x += pitch + 6;
            }
        }
        // a frame missing between two found ones is inserted when its place holds a picture
        for (size_t k = 0; k + 1 < frames.size(); ++k) {
            // Copies, not references, because the insertion below moves the elements of the
            // vector.
            const SqvDetectedLine lower = frames[k].lower;
            const SqvDetectedLine nextUpper = frames[k + 1].upper;
            const double gap = nextUpper.rho - lower.rho;
            if (gap <= pitch) continue;
            // The block starts T rows below the separator and is T shorter than a frame, which
            // keeps the separator out of the measurement. A deviation of 5 or less means an empty
            // place, and no frame is added.
            const int blockTop = T + int(std::fabs(lower.rho));
            if (blockDeviation(grey, w, h, innerLeft, blockTop, innerWidth, pitch - T) <= 5) continue;
            SqvStripFrame inserted {lower, nextUpper, true};
            // Room for more than one frame: this one gets the length of a pitch, and the next
            // round looks at the rest. With a pitch of 413 and T = 10, a gap of 1250 leaves 837,
            // then 424, and the last frame takes the whole remainder up to the next separator.
            if (gap >= pitch + 2 * T) {
                inserted.lower = horizontalLine(lower.rho + pitch, innerLeft, innerLeft + innerWidth, blockTop, innerWidth);
                separators.push_back(inserted.lower);
            }
            frames.insert(frames.begin() + std::ptrdiff_t(k + 1), inserted);
        }
        // two frames sharing one separator: the copy moves into the frame whose edge rows are not
        // steady
        for (size_t k = 0; k + 1 < frames.size(); ++k) {
            if (!sameLine(frames[k].lower, frames[k + 1].upper)) continue;
            const int y = int(std::lround(std::fabs(frames[k].lower.rho)));
            // Two rows just below the separator against two rows a little above it; the calmer
            // side is taken as the bar between the pictures. If that is below, the next frame
            // starts 4 rows later, otherwise this frame ends 4 rows earlier.
            const double below = blockDeviation(grey, w, h, innerLeft, y + 1, innerWidth, 2);
            const double above = blockDeviation(grey, w, h, innerLeft, y - 3, innerWidth, 2);
            if (below < above) {
                frames[k + 1].upper.rho += 4;
                separators.push_back(frames[k + 1].upper);
            } else {
                frames[k].lower.rho -= 4;
                separators.push_back(frames[k].lower);
            }
        }
        for (const SqvStripFrame& f : frames) {
            if (isCancelled()) return;
            SqvRectCandidate c;
            const bool leftFirst = left.rho <= right.rho;
            c.lines[0] = leftFirst ? left : right;
            c.lines[1] = leftFirst ? right : left;
            c.lines[2] = f.lower.rho >= f.upper.rho ? f.lower : f.upper;
            c.lines[3] = f.lower.rho >= f.upper.rho ? f.upper : f.lower;
            c.score = f.inserted ? 10 : 100;
            candidates.push_back(c);
        }
    }
    // Frames go out without the tests for overlap and image bounds that findRectangles applies.
    output(candidates, out);
}

// ---- the whole detection ----

void TObjectsDetection::detectObjects(const SqvAnalysisImage& image, std::vector<SqvDetectedQuad>& out,
    const SqvObjectDetectionParameters& parameters, const std::atomic<bool>* cancel)
{
    // Stored first, since the stages below ask through this pointer. It stays in the object, so
    // the flag has to outlive the run, and two runs on one object at the same time would share it.
    m_cancel = cancel;
    const int W = image.right - image.left;
    const int H = image.bottom - image.top;
    if (W <= 0 || H <= 0) return;
    std::vector<uchar> copy;
    // An 8-bit image that is its own valid rectangle is used in place; otherwise the pointer is
    // moved to the copy, which lives until the end of the method.
    const uchar* grey = image.pixels.data();
    if (image.bitsPerPixel == 8) {
        if (image.left < 0 || image.top < 0 || image.right > image.width
            || qint64(image.pixels.size()) < qint64(image.width) * image.bottom) {
            qvDebug("TObjectsDetection::detectObjects: the analysis image is smaller than its valid rectangle");
            return;
        }
        // the controller's image is its own valid rectangle; a cut-out is copied
        if (image.left != 0 || image.top != 0 || image.width != W) {
            copy.resize(size_t(qint64(W) * H));
            // The stages address pixels as y * W + x, so a cut-out has to be packed to rows of
            // exactly W bytes.
            for (int y = 0; y < H; ++y)
                std::memcpy(copy.data() + qint64(y) * W,
                    image.pixels.data() + qint64(y + image.top) * image.width + image.left, size_t(W));
            grey = copy.data();
        }
    } else {
        copy = toGrayscale(image);
        if (copy.empty()) return;
        grey = copy.data();
    }
    std::vector<uchar> edges = detectEdges(grey, W, H, usesSmoothing(image.resolution, parameters.candidateSizes));
    if (isCancelled()) return;
    std::vector<SqvDetectedLine> lines = traceLines(edges, W, H, image.resolution);
    if (isCancelled()) return;
    // The tolerance for distances in pixels: a border of 2 mm at a resolution of 300 gives 23.6,
    // rounded to 24.
    const int T = int(std::lround(parameters.borderMm * image.resolution / 25.4));
    const int R = int(image.resolution);
    // Results are collected here first, so a cancelled run leaves the caller's list unchanged.
    std::vector<SqvDetectedQuad> found;
    if (parameters.filmStrip) findFilmStripFrames(grey, W, H, lines, R, T, found);
    else findRectangles(grey, W, H, lines, R, T, parameters, found);
    if (isCancelled()) return;
    // Coordinates so far count from the corner of the valid rectangle; the offset turns them into
    // those of the whole image.
    const QPoint offset(image.left, image.top);
    for (SqvDetectedQuad& q : found) {
        q.A += offset;
        q.B += offset;
        q.C += offset;
        q.D += offset;
        out.push_back(q);
    }
}
