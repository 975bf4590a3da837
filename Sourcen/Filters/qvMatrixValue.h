#pragma once

#include "Render/qvGridT.h"

#include <QtCore/QtGlobal>

#include <string>

class CqvParameterSet;
class QPoint;

// The text form of a colour-correction matrix in a parameter set: width and height as unsigned
// tokens, then the cells row by row as doubles. Saved settings and presets hold it, so it is
// outside input: see getMatrixValue for the limits.

// The largest matrix a stored value may ask for; the colour matrices have at most 12 x 9 cells.
constexpr unsigned qvMaxMatrixValueCells = 4096;

// Reads the matrix stored under `key`; a missing key leaves it unchanged. Cells are truncated
// toward zero; cells without a token read 0. A width x height above qvMaxMatrixValueCells is
// refused with one log line and the matrix unchanged. Instances for short and int cells, and for
// the float weights of the flat filter (stored as they are, not truncated).
template<class T>
void getMatrixValue(const CqvParameterSet& set, const std::string& key, CqvGridT<T>& matrix);
// Stores the matrix under `key`, replacing an old value.
template<class T>
void setMatrixValue(CqvParameterSet& set, const std::string& key, const CqvGridT<T>& matrix);

// Same width, height and cells.
template<class T>
bool isGridEqual(const CqvGridT<T>& a, const CqvGridT<T>& b);

// A handle of the colour circle: an identifier and its position.
struct SqvCircleHandle
{
    qint32 id = 0;
    qint32 x = 0;
    qint32 y = 0;
};

// The handle of first ... end - 1 nearest to `point` by squared distance in double precision;
// the first of equally near ones; `end` for an empty range.
const SqvCircleHandle* findNearestHandle(
    const SqvCircleHandle* first, const SqvCircleHandle* end, const QPoint& point);
