/*
 * Solves small dense linear systems and does 3-vector, 3×3 matrix and plane arithmetic on plain
 * arrays supplied by the caller. The LU pair belongs together: luDecompose() overwrites the matrix
 * with its factors and records its row swaps, and luBackSubstitute() replays them on a right-hand
 * side. The SVD path runs solveSvd(), then svdThreshold() to drop negligible singular values, then
 * svdBackSubstitute(). The geometry helpers build on one another, from setVector() and dot() up to
 * mapSegment() and planeThrough(). No state is kept between calls.
 */
#include "Colour/qvNumerics.h"

#include <Eigen/SVD>

#include <cmath>

namespace NqvNumerics {

CqvRangeVectorT<double> vector(int lo, int hi)
{
    return CqvRangeVectorT<double>(lo, hi, false);
}

CqvRangeVectorT<double> zeroVector(int lo, int hi)
{
    return CqvRangeVectorT<double>(lo, hi, true);
}

CqvRangeMatrixT<double> zeroMatrix(int rlo, int rhi, int clo, int chi)
{
    // Rows 1..0 become 1..1 here, so an empty range still yields one row; intMatrix() passes its
    // ranges on unchanged.
    return CqvRangeMatrixT<double>(rlo, qMax(rlo, rhi), clo, qMax(clo, chi), true);
}

CqvRangeMatrixT<qint32> intMatrix(int rlo, int rhi, int clo, int chi)
{
    return CqvRangeMatrixT<qint32>(rlo, rhi, clo, chi, false);
}

// ---------------------------------------------------------------------------------------------
// LU

namespace {
// Work vectors of the small systems stay on the stack; only larger ones allocate.
class CqvWorkVector
{
public:
    explicit CqvWorkVector(int n)
    {
        // Up to 16 values use mInline. The nothrow allocation turns a failure into a null data(),
        // which callers must test before use; the values start uninitialised either way.
        if (n > kInline) {
            mHeap.reset(new (std::nothrow) double[size_t(n)]);
            mData = mHeap.get();
        }
    }
    double* data() const { return mData; }

private:
    static constexpr int kInline = 16;
    double mInline[kInline];
    std::unique_ptr<double[]> mHeap;
    // Points into the object itself for small n, so a work vector must stay where it was built;
    // moving it would leave this pointer aimed at the old object.
    double* mData = mInline;
};
} // namespace

// Afterwards U stands on and above the diagonal and L below it, with L's unit diagonal implied.
// For the rows {1,2} and {3,4} the second row is chosen as pivot, giving {3,4} and {1/3,2/3},
// pivots {1,1} and parity -1. Parity times the diagonal product is the determinant: -1 · 3 · 2/3 =
// -2. A return of 1 can leave the matrix partly factored.
int luDecompose(double* const* a, int n, int* pivots, double* parity)
{
    if (!a || !pivots || n <= 0) return 1;
    CqvWorkVector work(n);
    double* rowScale = work.data();
    if (!rowScale) return 1;
    double sign = 1.0;
    if (parity) *parity = sign;
    for (int i = 0; i < n; ++i) {
        double big = 0.0;
        for (int j = 0; j < n; ++j) big = qMax(big, std::fabs(a[i][j]));
        // Written as a negated test so that a NaN row counts as singular too.
        if (!(big > kSingularLimit)) return 1;
        rowScale[i] = 1.0 / big;
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            double sum = a[i][j];
            for (int k = 0; k < i; ++k) sum -= a[i][k] * a[k][j];
            a[i][j] = sum;
        }
        double big = 0.0;
        int rowOfMax = j;
        for (int i = j; i < n; ++i) {
            double sum = a[i][j];
            for (int k = 0; k < j; ++k) sum -= a[i][k] * a[k][j];
            a[i][j] = sum;
            // Candidates are compared relative to the largest element of their row, so a row does
            // not win merely by being scaled up: of {10,10000} and {1,1} the second is taken, 1
            // against 0.001. On a tie the later row wins.
            const double scaled = rowScale[i] * std::fabs(sum);
            if (scaled >= big) {
                big = scaled;
                rowOfMax = i;
            }
        }
        if (rowOfMax != j) {
            // Values are swapped, not row pointers, and over the full width, so the multipliers of
            // L already stored to the left move with their row.
            for (int k = 0; k < n; ++k) std::swap(a[rowOfMax][k], a[j][k]);
            sign = -sign;
            if (parity) *parity = sign;
            // One direction is enough: the scale of row j is not read again once column j has its
            // pivot.
            rowScale[rowOfMax] = rowScale[j];
        }
        pivots[j] = rowOfMax;
        // Tested before the division. Just above the limit the reciprocal is about 4.5e307 and
        // still finite; a much smaller pivot would overflow to infinity.
        if (!(std::fabs(a[j][j]) > kSingularLimit)) return 1;
        const double inverse = 1.0 / a[j][j];
        for (int i = j + 1; i < n; ++i) a[i][j] *= inverse;
    }
    return 0;
}

// Call it only after luDecompose() returned 0, because the diagonal is divided by untested. With
// the factors {3,4}, {1/3,2/3} and b = {5,11}, the forward pass gives {11,4/3} and the backward
// pass x = {1,2}. The factors are not changed, so further right-hand sides can reuse them.
void luBackSubstitute(double* const* a, int n, const int* pivots, double* b)
{
    if (!a || !pivots || !b) return;
    int firstNonZero = -1;
    for (int i = 0; i < n; ++i) {
        const int p = pivots[i];
        // Applies the row swaps in the order in which they were made, interleaved with the forward
        // substitution; b[p] must be saved before b[i] takes its place.
        double sum = b[p];
        b[p] = b[i];
        // Leading zeros of b contribute nothing to the sums, so the inner loop starts at the first
        // non-zero value. This saves work for unit vectors, as used to build an inverse.
        if (firstNonZero >= 0) {
            for (int j = firstNonZero; j < i; ++j) sum -= a[i][j] * b[j];
        } else if (sum != 0.0) {
            firstNonZero = i;
        }
        b[i] = sum;
    }
    for (int i = n - 1; i >= 0; --i) {
        double sum = b[i];
        for (int j = i + 1; j < n; ++j) sum -= a[i][j] * b[j];
        b[i] = sum / a[i][i];
    }
}

// ---------------------------------------------------------------------------------------------
// SVD

namespace {
// u is both input and output, so it is copied into an Eigen matrix first. The thin U has only k =
// min(m, n) columns; the rest of u and w is filled with zeros. For m = 2 and n = 3, w[2] and the
// third column of u are 0 while v is still a full 3×3 matrix.
template<class Matrix>
int svdT(double* const* u, double* w, double* const* v, int m, int n)
{
    Matrix a(m, n);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) a(i, j) = u[i][j];
    const Eigen::JacobiSVD<Matrix> svd(a, Eigen::ComputeThinU | Eigen::ComputeFullV);
    const int k = int(svd.singularValues().size());
    const auto& uu = svd.matrixU();
    const auto& vv = svd.matrixV();
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) u[i][j] = j < k ? uu(i, j) : 0.0;
    for (int j = 0; j < n; ++j) w[j] = j < k ? svd.singularValues()(j) : 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) v[i][j] = vv(i, j);
    for (int j = 0; j < n; ++j)
        if (!std::isfinite(w[j])) return 1;
    return 0;
}
} // namespace

int solveSvd(double* const* u, double* w, double* const* v, int m, int n)
{
    // Arguments and input values are checked before anything is written, so these early returns
    // leave u, w and v untouched.
    if (!u || !w || !v || m <= 0 || n <= 0) return 1;
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            if (!std::isfinite(u[i][j])) return 1;
    // The callers' systems (outputs × simplex dimension) fit the fixed maxima, so the
    // decomposition allocates nothing; larger ones still work on the heap.
    if (m <= 16 && n <= 8) {
        using Small = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor, 16, 8>;
        return svdT<Small>(u, w, v, m, n);
    }
    return svdT<Eigen::MatrixXd>(u, w, v, m, n);
}

// Belongs between solveSvd() and svdBackSubstitute(), which skips exact zeros only. For w = {4, 1,
// 1e-13} the threshold is 4e-12 and the last value becomes 0; without that its reciprocal would
// blow rounding errors up. If all values are 0, the threshold is 0 and nothing changes.
double svdThreshold(double* w, int n)
{
    if (!w) return 0.0;
    double biggest = 0.0;
    for (int i = 0; i < n; ++i) biggest = qMax(biggest, w[i]);
    const double threshold = 1e-12 * biggest;
    for (int i = 0; i < n; ++i)
        if (w[i] < threshold) w[i] = 0.0;
    return threshold;
}

// Takes m values from b and writes n values to x. Directions whose singular value is 0 are left
// out, which gives the shortest of the least-squares solutions when the system is rank deficient.
void svdBackSubstitute(
    double* const* u, const double* w, double* const* v, const double* b, double* x, int m, int n)
{
    if (!u || !w || !v || !b || !x) return;
    CqvWorkVector work(n);
    double* projected = work.data();
    if (!projected) return;
    for (int j = 0; j < n; ++j) {
        double s = 0.0;
        if (w[j] != 0.0) {
            for (int i = 0; i < m; ++i) s += u[i][j] * b[i];
            s /= w[j];
        }
        projected[j] = s;
    }
    // The whole of b has been read into projected by now, which is what allows x to be the same
    // array.
    for (int j = 0; j < n; ++j) {
        double s = 0.0;
        for (int k = 0; k < n; ++k) s += v[j][k] * projected[k];
        x[j] = s;
    }
}

// ---------------------------------------------------------------------------------------------
// 3-vectors

void setVector(double* v, double x, double y, double z)
{
    // The components arrive by value, already computed, so helpers that finish with this call may
    // write their result over one of their own inputs.
    if (!v) return;
    v[0] = x;
    v[1] = y;
    v[2] = z;
}

void fillVector(double* v, double s)
{
    setVector(v, s, s, s);
}

void copyVector(double* dst, const double* src)
{
    if (!dst || !src) return;
    setVector(dst, src[0], src[1], src[2]);
}

void setIntVector(qint32* v, qint32 i)
{
    if (!v) return;
    v[0] = v[1] = v[2] = i;
}

void copyIntVector(qint32* dst, const qint32* src)
{
    if (!dst || !src) return;
    for (int k = 0; k < 3; ++k) dst[k] = src[k];
}

void addVector(double* r, const double* a, const double* b)
{
    if (!r || !a || !b) return;
    setVector(r, a[0] + b[0], a[1] + b[1], a[2] + b[2]);
}

void subVector(double* r, const double* a, const double* b)
{
    if (!r || !a || !b) return;
    setVector(r, a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

void scaleVector(double* r, double s, const double* a)
{
    if (!r || !a) return;
    setVector(r, s * a[0], s * a[1], s * a[2]);
}

void blendVector(double* r, double s, const double* a, double t, const double* b)
{
    if (!r || !a || !b) return;
    setVector(r, s * a[0] + t * b[0], s * a[1] + t * b[1], s * a[2] + t * b[2]);
}

double dot(const double* a, const double* b)
{
    if (!a || !b) return 0.0;
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double normSquared(const double* a)
{
    return dot(a, a);
}

double norm(const double* a)
{
    return std::sqrt(normSquared(a));
}

double distanceSquared(const double* a, const double* b)
{
    // Needed here although subVector() tests too: it would return without filling d, and
    // normSquared() would then read uninitialised values.
    if (!a || !b) return 0.0;
    double d[3];
    subVector(d, a, b);
    return normSquared(d);
}

double distance(const double* a, const double* b)
{
    return std::sqrt(distanceSquared(a, b));
}

bool isZeroVector(const double* v)
{
    return !v || (v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0);
}

// Here s is a length, whereas lerpPoints() takes a fraction. From (0,0,0) towards (0,0,4), s = 1
// gives (0,0,1), which lerpPoints() reaches with s = 0.25. Equal points give a zero direction, so
// offsetAlong() returns false and r keeps its value.
bool pointTowards(double* r, const double* a, const double* b, double s)
{
    if (!r || !a || !b) return false;
    double d[3];
    subVector(d, b, a);
    return offsetAlong(r, a, d, s);
}

bool offsetAlong(double* r, const double* a, const double* dir, double s)
{
    // isZeroVector() also returns true for a null pointer, so this covers a missing dir as well.
    if (!r || !a || isZeroVector(dir)) return false;
    addScaled(r, a, dir, s / norm(dir));
    return true;
}

void lerpPoints(double* r, const double* a, const double* b, double s)
{
    if (!r || !a || !b) return;
    setVector(r, a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1]), a[2] + s * (b[2] - a[2]));
}

void addScaled(double* r, const double* a, const double* dir, double s)
{
    if (!r || !a || !dir) return;
    setVector(r, a[0] + s * dir[0], a[1] + s * dir[1], a[2] + s * dir[2]);
}

// ---------------------------------------------------------------------------------------------
// 3×3 matrices and planes

void setIdentity(double* m)
{
    setDiagonal(m, 1.0, 1.0, 1.0);
}

void setDiagonal(double* m, double x, double y, double z)
{
    if (!m) return;
    for (int i = 0; i < 9; ++i) m[i] = 0.0;
    m[0] = x;
    m[4] = y;
    m[8] = z;
}

void multiplyMatrix(double* r, const double* a, const double* b)
{
    if (!r || !a || !b) return;
    double product[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            product[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
    for (int i = 0; i < 9; ++i) r[i] = product[i];
}

void matrixTimesVector(double* r, const double* m, const double* v)
{
    if (!r || !m || !v) return;
    setVector(r, dot(m, v), dot(m + 3, v), dot(m + 6, v));
}

void affineApply(double* r, const double* m, const double* v, const double* t)
{
    if (!r || !m || !v || !t) return;
    // The product goes to a temporary so that r may be the same array as t, which is still needed
    // for the addition.
    double p[3];
    matrixTimesVector(p, m, v);
    addVector(r, p, t);
}

double determinant(const double* m)
{
    if (!m) return 0.0;
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6])
        + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

bool invertMatrix(double* r, const double* m)
{
    if (!r || !m) return false;
    const double det = determinant(m);
    if (det == 0.0) return false;
    const double inv = 1.0 / det;
    // The cofactors are listed already transposed, and all nine are computed before r is written,
    // so r may be m. For diag(2,4,5) the determinant is 40 and the first entry 20, giving 0.5.
    const double cofactors[9]
        = {m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
            m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
            m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]};
    for (int i = 0; i < 9; ++i) r[i] = cofactors[i] * inv;
    return true;
}

// Leaves the identity when a direction is missing or shorter than 1e-12. From (1,0,0) to (0,2,0)
// the scale is 2, the cross product (0,0,1), e = 0 and h = 1; the result turns by 90 degrees about
// z and doubles lengths.
void rotationScaleBetween(double* r, const double* from, const double* to)
{
    if (!r) return;
    setIdentity(r);
    if (!from || !to) return;
    const double fromLength = norm(from);
    const double toLength = norm(to);
    if (fromLength < 1e-12 || toLength < 1e-12) return;
    const double scale = toLength / fromLength;
    double f[3], t[3], c[3];
    scaleVector(f, 1.0 / fromLength, from);
    scaleVector(t, 1.0 / toLength, to);
    setVector(c, f[1] * t[2] - f[2] * t[1], f[2] * t[0] - f[0] * t[2], f[0] * t[1] - f[1] * t[0]);
    const double c2 = normSquared(c);
    // Parallel or opposite directions have no rotation axis: only the lengths are matched.
    if (c2 < 1e-12) {
        setDiagonal(r, scale, scale, scale);
        return;
    }
    // With unit vectors e is the cosine of the angle and c2 its squared sine, so the matrix
    // follows without trigonometric calls. The division relies on the test of c2 above.
    const double e = dot(f, t);
    const double h = (1.0 - e) / c2;
    const double rotation[9] = {e + h * c[0] * c[0], h * c[0] * c[1] - c[2], h * c[0] * c[2] + c[1],
        h * c[0] * c[1] + c[2], e + h * c[1] * c[1], h * c[1] * c[2] - c[0], h * c[0] * c[2] - c[1],
        h * c[1] * c[2] + c[0], e + h * c[2] * c[2]};
    for (int i = 0; i < 9; ++i) r[i] = rotation[i] * scale;
}

void mapSegment(double* m, double* t, const double* a1, const double* a0, const double* b1, const double* b0)
{
    if (!m || !t || !a1 || !a0 || !b1 || !b0) return;
    double da[3], db[3], ma0[3];
    subVector(da, a1, a0);
    subVector(db, b1, b0);
    rotationScaleBetween(m, da, db);
    matrixTimesVector(ma0, m, a0);
    // Choosing t as b0 - m·a0 puts a0 on b0 whatever m is. If either segment has no length, m is
    // the identity and the map a plain shift.
    subVector(t, b0, ma0);
}

// The normal is (c - b) × (a - b), so exchanging a and c flips its sign. For a = (1,0,2), b =
// (0,0,2), c = (0,1,2) the plane is (0,0,-1) with offset 2. On failure the plane is not written.
int planeThrough(double* plane, const double* a, const double* b, const double* c)
{
    if (!plane || !a || !b || !c) return 1;
    double u[3], v[3], n[3];
    subVector(u, c, b);
    subVector(v, a, b);
    setVector(n, u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
    const double length = norm(n);
    if (length < 1e-10) return 1;
    scaleVector(plane, 1.0 / length, n);
    // Uses the unit normal stored just above, so the order of these two steps matters.
    plane[3] = -dot(plane, b);
    return 0;
}

// The distance is signed: positive on the side the normal points to. With plane (0,0,-1,2) the
// point (0,0,5) gives -3.
double planeDistance(const double* plane, const double* x)
{
    if (!plane || !x) return 0.0;
    return dot(plane, x) + plane[3];
}

double planeDot(const double* plane, const double* x)
{
    return dot(plane, x);
}

} // namespace NqvNumerics
