#pragma once

#include "Image/qvPointT.h"

#include <vector>

// A polygon over a point type (integer, float or double points), closed from its last vertex
// back to its first.
template<class PointT>
class CqvPolygonT
{
public:
    using Point = PointT;

    CqvPolygonT() = default;
    explicit CqvPolygonT(std::vector<PointT> points) : m_points(std::move(points)) { }

    int size() const { return int(m_points.size()); }
    bool isEmpty() const { return m_points.empty(); }
    const PointT& at(int i) const { return m_points[size_t(i)]; }
    const PointT& operator[](int i) const { return m_points[size_t(i)]; }
    PointT& operator[](int i) { return m_points[size_t(i)]; }
    void append(const PointT& p) { m_points.push_back(p); }
    void clear() { m_points.clear(); }
    const std::vector<PointT>& points() const { return m_points; }

    friend bool operator==(const CqvPolygonT& a, const CqvPolygonT& b) { return a.m_points == b.m_points; }
    friend bool operator!=(const CqvPolygonT& a, const CqvPolygonT& b) { return !(a == b); }

private:
    std::vector<PointT> m_points;
};

using CqvPolygonD = CqvPolygonT<CqvPointD>;
