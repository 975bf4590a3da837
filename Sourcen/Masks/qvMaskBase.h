#pragma once

#include "Image/qvRectT.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtGui/QTransform>

#include <vector>

#include <QtGui/QPolygonF>

class CqvBitmapBase;
class CqvXmlElement;
class QPainter;

enum EqvMaskType
{
    EqvMaskType_Base = 0,
    EqvMaskType_Polygon = 1,
    EqvMaskType_Path = 2,
    EqvMaskType_CloneBrush = 4,
    EqvMaskType_DefectMarker = 5,
};

// Closed rings whose points count as inside the group where an odd number of them encloses
// the point (by the rule of QPolygonF::containsPoint) and the point lies within `bounds`
// (edges included; a bounds without width or height holds nothing).
struct SqvMaskOutlineGroup
{
    std::vector<QPolygonF> rings;
    QRectF bounds;
};

// An area in the physical coordinates of the scanned image that limits where a filter acts.
// Each kind of mask derives from this class; filters only ask `contains` (through
// `rasterizeInto`), so every kind serves every filter and honours the inverted flag.
//
// A mask is not locked: filters read it on their worker threads while it sits unchanged in the
// mask list; an edit stores a changed copy instead.
class CqvMaskBase : public QObject
{
    Q_OBJECT

public:
    CqvMaskBase() = default;
    CqvMaskBase(const CqvMaskBase& other);
    CqvMaskBase& operator=(const CqvMaskBase&) = delete;
    ~CqvMaskBase() override = default;

    bool isInverted() const { return mInverted; }
    void toggleInverted() { mInverted = !mInverted; }
    // 0 a general mask, 1 made for dust-and-scratch removal without infrared, 2 for the
    // infrared defect removal.
    int getMaskAvailability() const { return mMaskAvailability; }
    void setMaskAvailability(int availability) { mMaskAvailability = availability; }

    virtual void addPoint(const QPointF& point, bool startNew) = 0;
    // The point-inside test, already reversed for an inverted mask.
    virtual bool contains(const QPointF& point) const = 0;
    // Same kind, content, inverted flag and availability; owned by the caller.
    virtual CqvMaskBase* clone() const = 0;
    virtual void draw(QPainter& painter, const QSize& viewSize, const QTransform& toView, double handleRadius,
        bool showHandles) const = 0;
    virtual void drawActPoint(CqvBitmapBase* target, CqvRect& changedArea);
    virtual bool hasActPoints() const { return false; }
    virtual void translate(const QPointF& offset) = 0;
    // The base part takes over the inverted flag only, never the availability.
    virtual void assign(const CqvMaskBase& other) { mInverted = other.mInverted; }
    virtual void unite(const CqvMaskBase& other) = 0;
    virtual void intersect(const CqvMaskBase& other) = 0;
    virtual void subtract(const CqvMaskBase& other) = 0;
    virtual QPointF lastPoint() const = 0;
    virtual void writeXml(CqvXmlElement& typeElement) const = 0;
    virtual QRectF controlPointRect() const = 0;
    virtual QRectF boundingRect() const = 0;
    virtual std::vector<QRectF> subpathRects() const = 0;
    virtual void selectAt(const QPointF& point, const QTransform& toView);
    virtual bool removeSelectedPoint() { return false; }
    virtual bool isEmpty() const { return true; }
    virtual void close() { }
    virtual void setCurrentControl(const QPointF& point);
    virtual void moveSelectedTo(const QPointF& point);
    virtual void moveSelectedBy(const QPointF& offset);
    virtual bool isClosed() const { return true; }
    virtual bool isNearStart(const QPointF& point, const QTransform& toView) const;
    virtual bool hitTest(const QPointF& point, const QTransform& toView);
    virtual double handleRadius() const { return 3.0; }
    virtual double hitRadius() const { return 10.0; }
    virtual int maskType() const { return EqvMaskType_Base; }

    // Writes `value` into the first sample of every pixel of `rect` (inclusive edges, clamped to
    // the bitmap and handed back clamped) whose corner position origin + (column, row) /
    // resolution lies outside the mask; pixels inside keep their values. Two-channel, bi-level
    // and other pixel types are left alone.
    void rasterizeInto(CqvBitmapBase* bitmap, const QPointF& origin, const QPointF& resolution, int value,
        CqvRectT<int>& rect) const;
    // The same over the whole bitmap with its own resolution.
    void rasterizeInto(CqvBitmapBase* bitmap, const QPointF& origin, int value) const;

    // The outline for the rasteriser: a point lies inside the outline when an odd number of the
    // groups hold it; `contains` answers the same, curves flattened to within `tolerance` mask
    // units. False for kinds without an outline, which are rasterised through `contains`.
    virtual bool outlineGroups(double tolerance, std::vector<SqvMaskOutlineGroup>& groups) const;

private:
    bool mInverted = false;
    int mMaskAvailability = 0;
};
