#include "Filters/qvTonaquistHistogram.h"

#include <cmath>

CqvArray rebinHistogram(const CqvArray& h, quint64 n, double g)
{
    const quint64 a = h.size();
    if (a == 0 || n == 0) return CqvArray();
    if (!(g > 0.0)) g = 1.0;
    CqvArray out(n);
    quint64 i = a;
    for (quint64 j = 0; j < n; ++j) {
        const double r = n > 1 ? 1.0 - double(j) / double(n - 1) : 1.0;
        const quint64 d = quint64(std::floor(std::pow(r, g) * double(a - 1)));
        qint32 sum = 0;
        for (quint64 k = d; k < i; ++k) sum += h[k];
        out[j] = sum;
        if (d < i) i = d;
    }
    return out;
}
