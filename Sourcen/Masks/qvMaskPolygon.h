#pragma once

#include "Masks/qvMaskBase.h"

#include <QtCore/QList>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

class CqvXmlElement;
struct SqvMaskReadLimits;

// A mask of straight-edged polygons; a point lies inside when an odd number of them enclose it,
// so a polygon drawn inside another cuts a hole.
class CqvMaskPolygon : public CqvMaskBase
{
    Q_OBJECT

public:
    CqvMaskPolygon() = default;
    CqvMaskPolygon(const CqvMaskPolygon& other);

    void addPoint(const QPointF& point, bool startNew) override;
    bool contains(const QPointF& point) const override;
    CqvMaskBase* clone() const override;
    void draw(QPainter& painter, const QSize& viewSize, const QTransform& toView, double handleRadius,
        bool showHandles) const override;
    void translate(const QPointF& offset) override;
    void assign(const CqvMaskBase& other) override;
    void unite(const CqvMaskBase& other) override;
    void intersect(const CqvMaskBase& other) override;
    void subtract(const CqvMaskBase& other) override;
    // (0, 0) when the last polygon has no point.
    QPointF lastPoint() const override;
    void writeXml(CqvXmlElement& typeElement) const override;
    QRectF controlPointRect() const override;
    QRectF boundingRect() const override;
    std::vector<QRectF> subpathRects() const override;
    bool isEmpty() const override { return mPolygons.isEmpty(); }
    int maskType() const override { return EqvMaskType_Polygon; }
    bool outlineGroups(double tolerance, std::vector<SqvMaskOutlineGroup>& groups) const override;

    // The "MaskPolygon" element into a new mask; null with the reason in limits.error when it
    // holds more points than are left or a coordinate that is not finite.
    static CqvMaskBase* readXml(const CqvXmlElement& typeElement, SqvMaskReadLimits& limits);

    const QList<QPolygonF>& polygons() const { return mPolygons; }
    QPainterPath toPainterPath() const;

private:
    void combine(const CqvMaskBase& other, int operation);

    QList<QPolygonF> mPolygons;
};
