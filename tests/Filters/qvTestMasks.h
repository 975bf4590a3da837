#pragma once

#include "Masks/qvMaskBase.h"

#include <limits>

// A mask for filter tests: inside where x lies left of `edge` and y above `bottom` (inches),
// honouring the inverted flag; every drawing and editing operation does nothing.
class CqvLeftTestMask : public CqvMaskBase
{
public:
    explicit CqvLeftTestMask(double edge, double bottom = std::numeric_limits<double>::infinity())
        : mEdge(edge), mBottom(bottom)
    { }
    void addPoint(const QPointF&, bool) override { }
    bool contains(const QPointF& p) const override { return (p.x() < mEdge && p.y() < mBottom) != isInverted(); }
    CqvMaskBase* clone() const override { return new CqvLeftTestMask(mEdge, mBottom); }
    void draw(QPainter&, const QSize&, const QTransform&, double, bool) const override { }
    void translate(const QPointF&) override { }
    void unite(const CqvMaskBase&) override { }
    void intersect(const CqvMaskBase&) override { }
    void subtract(const CqvMaskBase&) override { }
    QPointF lastPoint() const override { return {}; }
    void writeXml(CqvXmlElement&) const override { }
    QRectF controlPointRect() const override { return {}; }
    QRectF boundingRect() const override { return {}; }
    std::vector<QRectF> subpathRects() const override { return {}; }
    bool isEmpty() const override { return false; }

private:
    double mEdge;
    double mBottom;
};
