#pragma once

#include "Colour/qvRangeMatrixT.h"
#include "Colour/qvRangeVectorT.h"

#include <QtCore/QtGlobal>

// Numerical routines of the grid fit, its reverse lookup, the gamut code and the colour helpers.
// Matrices handed to the linear algebra are rows (index 0 up), as rowPointers() of a matrix
// gives them. The 3-vector helpers work on three doubles, 3×3 matrices on nine doubles row by
// row, planes on four doubles (unit normal, then offset d with normal·x + d = 0); all of them do
// nothing, or give 0, for a null pointer.
namespace NqvNumerics {

// Arrays indexed lo..hi; null (isNull) when the block could not be allocated.
CqvRangeVectorT<double> vector(int lo, int hi);
CqvRangeVectorT<double> zeroVector(int lo, int hi);
// A row range below its low end is raised to one row, a column range likewise.
CqvRangeMatrixT<double> zeroMatrix(int rlo, int rhi, int clo, int chi);
CqvRangeMatrixT<qint32> intMatrix(int rlo, int rhi, int clo, int chi);

// The smallest normal double: a row maximum or a pivot at or below it counts as singular.
constexpr double kSingularLimit = 2.2250738585072014e-308;

// Crout LU decomposition in place with implicit partial pivoting. Returns 1 when singular (a
// zero row or pivot), else 0. pivots[j] receives the row swapped into position j; parity
// starts at 1 and changes sign with each swap.
int luDecompose(double* const* a, int n, int* pivots, double* parity);
// Solves a·x = b in place after luDecompose.
void luBackSubstitute(double* const* a, int n, const int* pivots, double* b);

// Singular-value decomposition u = U·diag(w)·Vᵀ of an m×n matrix: U overwrites u (m rows of n
// columns), w gets n values, v n×n. Returns 1 for non-finite input or a failed decomposition.
// Up to 16 rows and 8 columns nothing is allocated.
int solveSvd(double* const* u, double* w, double* const* v, int m, int n);
// Zeroes every w[i] below 1e-12 × the largest and returns that threshold.
double svdThreshold(double* w, int n);
// x = V·diag(1/w)·Uᵀ·b, with 1/w taken as 0 where w is 0; x may be b.
void svdBackSubstitute(
    double* const* u, const double* w, double* const* v, const double* b, double* x, int m, int n);

void setVector(double* v, double x, double y, double z);
void fillVector(double* v, double s);
void copyVector(double* dst, const double* src);
void setIntVector(qint32* v, qint32 i);
void copyIntVector(qint32* dst, const qint32* src);
void addVector(double* r, const double* a, const double* b);
void subVector(double* r, const double* a, const double* b);
void scaleVector(double* r, double s, const double* a);
void blendVector(double* r, double s, const double* a, double t, const double* b);
double dot(const double* a, const double* b);
double normSquared(const double* a);
double norm(const double* a);
double distanceSquared(const double* a, const double* b);
double distance(const double* a, const double* b);
bool isZeroVector(const double* v);
// r = a + s·(b - a)/|b - a|; false when a = b.
bool pointTowards(double* r, const double* a, const double* b, double s);
// r = a + s·dir/|dir|; false when dir is zero.
bool offsetAlong(double* r, const double* a, const double* dir, double s);
void lerpPoints(double* r, const double* a, const double* b, double s);
void addScaled(double* r, const double* a, const double* dir, double s);

void setIdentity(double* m);
void setDiagonal(double* m, double x, double y, double z);
// r = a·b; r may be a or b.
void multiplyMatrix(double* r, const double* a, const double* b);
void matrixTimesVector(double* r, const double* m, const double* v);
void affineApply(double* r, const double* m, const double* v, const double* t);
double determinant(const double* m);
// False, r untouched, when the determinant is exactly 0.
bool invertMatrix(double* r, const double* m);
// The matrix that turns direction `from` onto `to` and scales by |to|/|from|.
void rotationScaleBetween(double* r, const double* from, const double* to);
// x → m·x + t maps a0 onto b0 and the direction a1 - a0 onto b1 - b0 with their length ratio.
void mapSegment(double* m, double* t, const double* a1, const double* a0, const double* b1, const double* b0);
// Returns 1 when the three points span no plane (normal shorter than 1e-10), else 0.
int planeThrough(double* plane, const double* a, const double* b, const double* c);
double planeDistance(const double* plane, const double* x);
double planeDot(const double* plane, const double* x);

} // namespace NqvNumerics
