#pragma once

#include "Image/qvBitmapT.h"
#include "Image/qvComplexT.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The amplitude spectrum evaluated straight from its definition, term by term in the order of
// the sum, as the reference the fast transform is judged by (and timed against).
namespace NqvDirectDFT {
using Complex = CqvComplexT<double>;

// out[k] = (1 / n) * sum over j of in[j] * (cos t + i sin t), t = j * ((k * -6.28318530717958) / n).
inline std::vector<Complex> transform(const std::vector<Complex>& in)
{
    const size_t n = in.size();
    std::vector<Complex> out(n, Complex(0.0, 0.0));
    for (size_t k = 0; k < n; ++k) {
        double re = 0.0, im = 0.0;
        for (size_t j = 0; j < n; ++j) {
            const double t = double(j) * ((double(k) * -6.28318530717958) / double(n));
            const double c = std::cos(t), s = std::sin(t);
            re += in[j].real() * c - in[j].imag() * s;
            im += in[j].real() * s + in[j].imag() * c;
        }
        out[k] = Complex(re / double(n), im / double(n));
    }
    return out;
}

// The shown level of every channel of every pixel, row by row, channel by channel, before the
// store truncates it: rows first, then columns, (ln m + 3) * (max(w, h) / 4), clamped, DC 0.
template<class P>
std::vector<double> levels(const CqvBitmapT<P>& source)
{
    const int w = source.getWidth(), h = source.getHeight(), C = P::channels;
    const double a = double(std::max(w, h) / 4), top = double(P::maxValue);
    std::vector<Complex> rows(size_t(w) * size_t(h) * size_t(C));
    for (int c = 0; c < C; ++c)
        for (int y = 0; y < h; ++y) {
            std::vector<Complex> line(static_cast<size_t>(w));
            for (int x = 0; x < w; ++x) line[size_t(x)] = Complex(double(source.getLineRef(y)[x][c]), 0.0);
            const std::vector<Complex> t = transform(line);
            for (int x = 0; x < w; ++x) rows[(size_t(y) * size_t(w) + size_t(x)) * size_t(C) + size_t(c)] = t[size_t(x)];
        }
    std::vector<double> out(rows.size(), 0.0);
    for (int c = 0; c < C; ++c)
        for (int x = 0; x < w; ++x) {
            std::vector<Complex> line(static_cast<size_t>(h));
            for (int y = 0; y < h; ++y) line[size_t(y)] = rows[(size_t(y) * size_t(w) + size_t(x)) * size_t(C) + size_t(c)];
            const std::vector<Complex> t = transform(line);
            for (int y = 0; y < h; ++y) {
                double v = (std::log(t[size_t(y)].abs()) + 3.0) * a;
                if (!(v < top)) v = top;
                if (!(v > 0.0)) v = 0.0;
                out[(size_t(y) * size_t(w) + size_t(x)) * size_t(C) + size_t(c)] = v;
            }
        }
    for (int c = 0; c < C; ++c) out[size_t(c)] = 0.0;
    return out;
}
} // namespace NqvDirectDFT
