#pragma once

#include <QtCore/QMetaType>

#include <cstdint>
#include <vector>

// A one-dimensional array (lookup tables, histograms). Reading past the end gives the last
// element, so that a table lookup with a value at the top of its range needs no test;
// indexing an empty array throws a plain text.
template<class T>
class CqvArrayT
{
public:
    CqvArrayT() = default;
    explicit CqvArrayT(uint64_t count) : m_data(size_t(count), T(0)) { }

    uint64_t size() const { return uint64_t(m_data.size()); }
    bool isEmpty() const { return m_data.empty(); }
    // New elements are 0.
    void resize(uint64_t count) { m_data.resize(size_t(count), T(0)); }
    T* data() { return m_data.data(); }
    const T* data() const { return m_data.data(); }

    T& operator[](uint64_t i)
    {
        if (m_data.empty()) throw "CqvArrayT::operator[] : not allowed to access an empty array";
        return i < m_data.size() ? m_data[size_t(i)] : m_data.back();
    }
    const T& operator[](uint64_t i) const
    {
        if (m_data.empty()) throw "CqvArrayT::operator[] const : not allowed to access an empty array";
        return i < m_data.size() ? m_data[size_t(i)] : m_data.back();
    }

    friend bool operator==(const CqvArrayT& a, const CqvArrayT& b) { return a.m_data == b.m_data; }

private:
    std::vector<T> m_data;
};

using CqvArray = CqvArrayT<int>;
using CqvArrayF = CqvArrayT<float>;
Q_DECLARE_METATYPE(CqvArray)
Q_DECLARE_METATYPE(CqvArrayF)
