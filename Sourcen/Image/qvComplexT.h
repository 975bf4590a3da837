#pragma once

#include <cmath>
#include <limits>

// A complex sample: real part first, imaginary part second, nothing else, so that a row of
// complex pixels is a plain array of doubles. Division by zero, or by a value with a NaN part,
// gives NaN in both parts instead of the infinities of the C rules: the Fourier code tests
// its results with isnan only.
template<class T>
class CqvComplexT
{
public:
    // Trivial, so that rows of complex pixels are plain memory: `CqvComplexT z{}` is zero.
    CqvComplexT() = default;
    constexpr CqvComplexT(T re, T im = T(0)) : m_re(re), m_im(im) { }

    constexpr T real() const { return m_re; }
    constexpr T imag() const { return m_im; }
    void setReal(T re) { m_re = re; }
    void setImag(T im) { m_im = im; }

    // The standard absolute value: no overflow in the intermediate squares, infinite when a
    // part is infinite, NaN when a part is NaN and none is infinite.
    T abs() const { return std::hypot(m_re, m_im); }
    T norm() const { return m_re * m_re + m_im * m_im; }
    CqvComplexT conj() const { return CqvComplexT(m_re, -m_im); }

    CqvComplexT& operator+=(const CqvComplexT& o)
    {
        m_re += o.m_re;
        m_im += o.m_im;
        return *this;
    }
    CqvComplexT& operator-=(const CqvComplexT& o)
    {
        m_re -= o.m_re;
        m_im -= o.m_im;
        return *this;
    }
    CqvComplexT& operator*=(const CqvComplexT& o)
    {
        const T re = m_re * o.m_re - m_im * o.m_im;
        m_im = m_re * o.m_im + m_im * o.m_re;
        m_re = re;
        return *this;
    }
    CqvComplexT& operator/=(const CqvComplexT& o)
    {
        if ((o.m_re == T(0) && o.m_im == T(0)) || std::isnan(o.m_re) || std::isnan(o.m_im)) {
            m_re = m_im = std::numeric_limits<T>::quiet_NaN();
            return *this;
        }
        // Smith's method keeps the denominator from overflowing for large divisors.
        if (std::fabs(o.m_re) >= std::fabs(o.m_im)) {
            const T r = o.m_im / o.m_re;
            const T d = o.m_re + o.m_im * r;
            const T re = (m_re + m_im * r) / d;
            m_im = (m_im - m_re * r) / d;
            m_re = re;
        } else {
            const T r = o.m_re / o.m_im;
            const T d = o.m_re * r + o.m_im;
            const T re = (m_re * r + m_im) / d;
            m_im = (m_im * r - m_re) / d;
            m_re = re;
        }
        return *this;
    }
    CqvComplexT& operator*=(T s)
    {
        m_re *= s;
        m_im *= s;
        return *this;
    }

    friend CqvComplexT operator+(CqvComplexT a, const CqvComplexT& b) { return a += b; }
    friend CqvComplexT operator-(CqvComplexT a, const CqvComplexT& b) { return a -= b; }
    friend CqvComplexT operator*(CqvComplexT a, const CqvComplexT& b) { return a *= b; }
    friend CqvComplexT operator/(CqvComplexT a, const CqvComplexT& b) { return a /= b; }
    friend CqvComplexT operator*(CqvComplexT a, T s) { return a *= s; }
    friend CqvComplexT operator-(const CqvComplexT& a) { return CqvComplexT(-a.m_re, -a.m_im); }
    friend bool operator==(const CqvComplexT& a, const CqvComplexT& b)
    {
        return a.m_re == b.m_re && a.m_im == b.m_im;
    }
    friend bool operator!=(const CqvComplexT& a, const CqvComplexT& b) { return !(a == b); }

    // Complex values are ordered by their magnitude in single precision, so that values whose
    // magnitudes differ only beyond float precision count as equal.
    friend bool operator<(const CqvComplexT& a, const CqvComplexT& b)
    {
        return static_cast<float>(a.abs()) < static_cast<float>(b.abs());
    }

private:
    T m_re;
    T m_im;
};

// The smaller of two complex values by magnitude; the first wins ties.
template<class T>
CqvComplexT<T> qvMin(const CqvComplexT<T>& a, const CqvComplexT<T>& b)
{
    return b < a ? b : a;
}
