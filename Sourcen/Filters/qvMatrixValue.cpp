/*
 * Turns matrices of short, int or float cells into parameter text and back, and adds a comparison
 * of two grids and a search for the nearest handle. setMatrixValue writes the size and then the
 * cells as one list of tokens. getMatrixValue reads the size first, checks it before it allocates,
 * and then walks the same list once to fill the grid.
 */
#include "Filters/qvMatrixValue.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace {
// The cell as the element type: integers truncated toward zero, limited to the type's range (a
// stored 1e9 must not wrap into a small value), NaN as 0; floats narrowed as they are.
template<class T>
T cellFromDouble(double value)
{
    if constexpr (std::is_floating_point_v<T>) return T(value);
    if (!(value == value)) return T(0);
    const double lo = double(std::numeric_limits<T>::lowest());
    const double hi = double(std::numeric_limits<T>::max());
    // The limits are tested before the cast, as converting a double outside the integer range is
    // undefined. For short cells 1e9 gives 32767 and -3.7 gives -3.
    if (value <= lo) return std::numeric_limits<T>::lowest();
    if (value >= hi) return std::numeric_limits<T>::max();
    return T(std::trunc(value));
}
} // namespace

template<class T>
void getMatrixValue(const CqvParameterSet& set, const std::string& key, CqvGridT<T>& matrix)
{
    if (!set.contains(key)) return;
    CqvQString stored;
    set.getValue(key, stored);
    const qint64 width = stored.toLongLong(0);
    const qint64 height = stored.toLongLong(1);
    // Division keeps width x height from overflowing: for 100 x 50 the limit is 4096 / 100 = 40,
    // so 50 is refused, while 64 x 64 just fits.
    if (width < 0 || height < 0 || (width != 0 && height > qint64(qvMaxMatrixValueCells) / width)) {
        qvDebug("getMatrixValue : Error: Matrix of %lld x %lld cells under \"%s\" is too large, ignored!",
            static_cast<long long>(width), static_cast<long long>(height), key.c_str());
        return;
    }
    if (width == 0 || height == 0) {
        matrix.clear();
        return;
    }
    matrix.create(unsigned(width), unsigned(height), T(0));
    // One walk over the tokens: blank or tab separated, as the value text's own token rule.
    const QString& text = stored.toQString();
    const qint64 cells = width * height;
    qint64 token = 0;
    int start = 0;
    T* out = matrix.cells();
    const int length = text.size();
    // i runs one past the last character so that a final token with no blank behind it is still
    // read. The bound cells + 2 stops surplus tokens from being written behind the grid.
    for (int i = 0; i <= length && token < cells + 2; ++i) {
        if (i < length && text[i] != QLatin1Char(' ') && text[i] != QLatin1Char('\t')) continue;
        if (i == length && start == length) break;
        // Tokens 0 and 1 are the size. In "2 1 5 7 " the cells 5 and 7 are tokens 2 and 3 and go
        // to out[0] and out[1].
        if (token >= 2)
            out[token - 2] = cellFromDouble<T>(QStringView(text).mid(start, i - start).toDouble());
        ++token;
        start = i + 1;
    }
}

template<class T>
void setMatrixValue(CqvParameterSet& set, const std::string& key, const CqvGridT<T>& matrix)
{
    const unsigned width = matrix.isEmpty() ? 0u : matrix.getWidth();
    const unsigned height = matrix.isEmpty() ? 0u : matrix.getHeight();
    QString text = sizeToValueString(width).toQString() + sizeToValueString(height).toQString();
    const size_t cells = size_t(width) * height;
    // A token has at most 24 characters ("-2.1474836480000000e+09 ").
    text.reserve(text.size() + int(cells) * 24);
    const T* cell = matrix.cells();
    for (size_t i = 0; i < cells; ++i) text += doubleToValueString(double(cell[i])).toQString();
    set.setValue(key, text);
}

template<class T>
bool isGridEqual(const CqvGridT<T>& a, const CqvGridT<T>& b)
{
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) return false;
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() == b.isEmpty();
    // Compares bits, so for float cells 0.0 and -0.0 count as different.
    return std::memcmp(a.cells(), b.cells(), sizeof(T) * size_t(a.getWidth()) * a.getHeight()) == 0;
}

// `end` also stands for "none yet", which lets the first handle in whatever its distance. From (0,
// 0) the handles (3, 4) and (5, 0) both have the squared distance 25, and the earlier one is
// returned.
const SqvCircleHandle* findNearestHandle(
    const SqvCircleHandle* first, const SqvCircleHandle* end, const QPoint& point)
{
    const SqvCircleHandle* nearest = end;
    double best = 0.0;
    for (const SqvCircleHandle* h = first; h != end; ++h) {
        const double dx = double(h->x) - double(point.x()), dy = double(h->y) - double(point.y());
        const double d = dx * dx + dy * dy;
        // Strictly nearer only: among equal distances the first handle stays.
        if (nearest == end || d < best) {
            nearest = h;
            best = d;
        }
    }
    return nearest;
}

// The header only declares the templates, so another cell type needs its own line here to link.
template void getMatrixValue(const CqvParameterSet&, const std::string&, CqvGridT<short>&);
template void getMatrixValue(const CqvParameterSet&, const std::string&, CqvGridT<int>&);
template void getMatrixValue(const CqvParameterSet&, const std::string&, CqvGridT<float>&);
template void setMatrixValue(CqvParameterSet&, const std::string&, const CqvGridT<short>&);
template void setMatrixValue(CqvParameterSet&, const std::string&, const CqvGridT<int>&);
template bool isGridEqual(const CqvGridT<short>&, const CqvGridT<short>&);
template void setMatrixValue(CqvParameterSet&, const std::string&, const CqvGridT<float>&);
template bool isGridEqual(const CqvGridT<int>&, const CqvGridT<int>&);
template bool isGridEqual(const CqvGridT<float>&, const CqvGridT<float>&);
